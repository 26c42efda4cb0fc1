// The library that builds a precompiled header its kind of library reuses:
// it holds no code of its own.
