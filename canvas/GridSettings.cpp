/*
 * Defines the global GridSettings object g_GridSettings, default-constructed at static
 * initialization.
 */
#include "canvas/GridSettings.h"

GridSettings g_GridSettings;
