// The open screen documents, as the project tree and the palette look for
// them.
#pragma once

class CVerraneDoc;

// The open document of the screen selected in the apps tree at the
// resolution selected in the app panel, searched in opening order over the
// one document template; null when none is open.
CVerraneDoc* FindDocumentForSelectedScreen();
