// Stub: to be replaced.
