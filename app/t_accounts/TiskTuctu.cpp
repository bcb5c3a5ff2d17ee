// placeholder
// Stub: to be replaced.
