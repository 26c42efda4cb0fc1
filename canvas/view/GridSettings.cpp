/*
 * Defines the one program-wide grid record, starting at the struct's defaults.
 */
#include "canvas/view/GridSettings.h"

GridSettings g_GridSettings;
