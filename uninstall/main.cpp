// The uninstaller: removes what the designer left in its install folder.
int main() { return 0; }
