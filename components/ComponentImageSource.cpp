/*
 * Holds the one installed image source in a file-level pointer; null means none.
 */
#include "components/ComponentImageSource.h"

namespace {
ComponentImageSource* g_imageSource = nullptr;
}

void SetComponentImageSource(ComponentImageSource* source) { g_imageSource = source; }

ComponentImageSource* GetComponentImageSource() { return g_imageSource; }
