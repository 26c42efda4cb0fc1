// The program that builds the test programs' shared precompiled headers.
int main() { return 0; }
