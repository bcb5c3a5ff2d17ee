// Compiles the tests' precompiled header of the toolkit's headers (see
// tests/CMakeLists.txt); never run.
int main() { return 0; }
