// The template upload dialog's window (template 349): hosts TemplateDlg.
#pragma once

class TemplateDlg;
class wxWindow;

// Runs the dialog modally over parent: IDOK or IDCANCEL.
int RunTemplateDialog(TemplateDlg& dialog, wxWindow* parent);
