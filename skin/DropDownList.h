// The look of the program's drop-down lists (the button groups' function
// lists and the script editor's tick and mode lists): a coloured list box
// on tiles inside a skinned scroll-bar wrapper.
#pragma once

#include <windows.h>

#include "skin/ColorListBoxEx.h"
#include "skin/SkinScrollWnd.h"

// Skins the owner-drawn list box `id` of `dialog`, with rows `itemHeight`
// pixels high, and wraps it in `bars`; the dialog keeps reaching it by its
// id. A null font keeps the dialog's.
void AttachDropDownList(HWND dialog, int id, CColorListBoxEx& list, CSkinScrollWnd& bars,
                        int itemHeight, HFONT font);
