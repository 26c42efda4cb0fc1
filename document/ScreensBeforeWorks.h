// Before the works manager is opened from outside a screen (the ribbon),
// every open screen of the app that holds unsaved edits is saved at once,
// as Set Event saves its screen: what the works manager stores then names
// the components as the stored screens do, never an ID that only an
// unsaved edit gave.
#pragma once

class CDocTemplate;

// The screens are the template's documents; those of every app for -1.
// False when a save failed (the user was told, the screen stays marked):
// the works manager is then not opened.
bool SaveOpenScreensOfApp(CDocTemplate* documents, int projectSeq);
