// The Korean string table: "id<TAB>text" lines in UTF-8 behind one exported
// symbol. The program reads it; the library has no code of its own.
extern "C" __attribute__((visibility("default"))) const char kHanpackStrings[] = "";
