// The open screen documents, as the project tree and the palette look for
// them, and the other resolutions of one screen.
#pragma once

#include <string>

class CVerraneDoc;

// The open document of the screen at the resolution, searched in opening
// order over the one document template; null when none is open. Opening a
// screen asks at the resolution it opens, so a screen and resolution has
// one document.
CVerraneDoc* FindScreenDocument(int uiSeq, int resolution);

// Whether another resolution of the document's screen still has a
// component (or List cell) with exactly that ID: another open document of
// the screen, or, for each resolution the service stores that is not open,
// its stored copy (fetched for the question while signed in, each call a
// job with the progress dialog). The works of a screen are shared by its
// resolutions, so such an ID still needs its works. kUnknown when the
// service did not answer a call of the question.
enum class IdElsewhere { kNo, kYes, kUnknown };
IdElsewhere OtherResolutionHasId(const CVerraneDoc& doc, const std::wstring& id);

// Whether an open document of the document's screen at a resolution other
// than the one given has a component (or List cell) with exactly that ID;
// asks nothing of the service.
bool OpenResolutionHasId(const CVerraneDoc& doc, int exceptResolution, const std::wstring& id);

// Marks every other open document of the document's screen modified: the
// works are shared by the screen's resolutions, so when they change each
// open copy has to save them (a document whose load was refused saves
// nothing and stays as it is).
void MarkOtherResolutions(const CVerraneDoc& doc);
