#pragma once
// Style bits of windows and controls, as templates and programs give them.
// The low 16 bits belong to the control's kind, the high 16 bits to every
// window. Constants rather than enumerations, so that styles of different
// groups combine with | freely.

#include <cstdint>

namespace rirezi::platform {

using Style = std::uint32_t;

// Every window.
inline constexpr Style WS_VISIBLE = 0x8000'0000;
inline constexpr Style WS_DISABLED = 0x4000'0000;
inline constexpr Style WS_GROUP =
    0x0001'0000; // starts a group of controls (arrow keys move inside it)
inline constexpr Style WS_TABSTOP = 0x0002'0000; // Tab stops here

// Buttons: the kind in the low four bits, then the flags.
inline constexpr Style BS_PUSHBUTTON = 0;
inline constexpr Style BS_CHECKBOX = 1;
inline constexpr Style BS_AUTOCHECKBOX = 2;
inline constexpr Style BS_RADIOBUTTON = 3;
inline constexpr Style BS_AUTORADIOBUTTON = 4;
inline constexpr Style BS_3STATE = 5;
inline constexpr Style BS_AUTO3STATE = 6;
inline constexpr Style BS_USERBUTTON = 7;
inline constexpr Style BS_KIND_MASK = 0x000F;
inline constexpr Style BS_BITMAP =
    0x0010;                              // the text "#n" names bitmap n, shown instead of the text
inline constexpr Style BS_ICON = 0x0020; // the text "#n" names icon n
inline constexpr Style BS_DEFAULT = 0x0040;        // Enter presses this button
inline constexpr Style BS_NOPOINTERFOCUS = 0x0080; // a mouse click does not take the focus
inline constexpr Style BS_HELP = 0x0100;           // a help button: it sends no command

// Static controls: the kind in the low four bits, then the text layout.
inline constexpr Style SS_TEXT = 1;
inline constexpr Style SS_GROUPBOX = 2;
inline constexpr Style SS_ICON = 3;
inline constexpr Style SS_BITMAP = 4;
inline constexpr Style SS_FGNDRECT = 5;
inline constexpr Style SS_HALFTONERECT = 6;
inline constexpr Style SS_BKGNDRECT = 7;
inline constexpr Style SS_FGNDFRAME = 8;
inline constexpr Style SS_HALFTONEFRAME = 9;
inline constexpr Style SS_BKGNDFRAME = 10;
inline constexpr Style SS_SYSICON = 11;
inline constexpr Style SS_KIND_MASK = 0x000F;
inline constexpr Style DT_LEFT = 0x0000;
inline constexpr Style DT_CENTER = 0x0100;
inline constexpr Style DT_RIGHT = 0x0200;
inline constexpr Style DT_TOP = 0x0000;
inline constexpr Style DT_VCENTER = 0x0400;
inline constexpr Style DT_BOTTOM = 0x0800;
inline constexpr Style DT_MNEMONIC = 0x1000; // "~" marks the mnemonic character
inline constexpr Style DT_WORDBREAK = 0x2000;

// Single-line entry fields.
inline constexpr Style ES_LEFT = 0x0000;
inline constexpr Style ES_CENTER = 0x0001;
inline constexpr Style ES_RIGHT = 0x0002;
inline constexpr Style ES_MARGIN = 0x0008; // a border around the field
inline constexpr Style ES_READONLY = 0x0010;
inline constexpr Style ES_UNREADABLE = 0x0020; // shows a mask character instead of the text

// Multi-line entry fields.
inline constexpr Style MLS_WORDWRAP = 0x0001;
inline constexpr Style MLS_BORDER = 0x0002;
inline constexpr Style MLS_VSCROLL = 0x0004;
inline constexpr Style MLS_HSCROLL = 0x0008;
inline constexpr Style MLS_READONLY = 0x0010;

// List boxes.
inline constexpr Style LS_MULTIPLESEL = 0x0001;
inline constexpr Style LS_HORZSCROLL = 0x0002;

// Combination boxes.
inline constexpr Style CBS_SIMPLE = 0x0001;
inline constexpr Style CBS_DROPDOWN = 0x0002;     // an entry field with a list that drops down
inline constexpr Style CBS_DROPDOWNLIST = 0x0004; // only the list's items can be chosen

// Scroll bars.
inline constexpr Style SBS_HORZ = 0x0000;
inline constexpr Style SBS_VERT = 0x0001;

// Frame flags of a window template: what the frame around the client has.
inline constexpr Style FCF_TITLEBAR = 0x0001;
inline constexpr Style FCF_SYSMENU = 0x0002; // and so the close box
inline constexpr Style FCF_MINBUTTON = 0x0004;
inline constexpr Style FCF_MAXBUTTON = 0x0008;
inline constexpr Style FCF_HIDEBUTTON = 0x0010;
inline constexpr Style FCF_SIZEBORDER = 0x0020; // the user can resize the window
inline constexpr Style FCF_DLGBORDER = 0x0040;
inline constexpr Style FCF_BORDER = 0x0080;

// Class styles given when a window class is registered.
inline constexpr Style CS_SIZEREDRAW = 0x0001; // repaint the whole window when resized (Qt does)
inline constexpr Style CS_PUBLIC = 0x0010;     // a standard class offered to every program

// Message boxes: buttons, icon and behaviour.
inline constexpr Style MB_OK = 0x0000;
inline constexpr Style MB_OKCANCEL = 0x0001;
inline constexpr Style MB_RETRYCANCEL = 0x0002;
inline constexpr Style MB_ABORTRETRYIGNORE = 0x0003;
inline constexpr Style MB_YESNO = 0x0004;
inline constexpr Style MB_YESNOCANCEL = 0x0005;
inline constexpr Style MB_CANCEL = 0x0006;
inline constexpr Style MB_BUTTON_MASK = 0x000F;
inline constexpr Style MB_NOICON = 0x0000;
inline constexpr Style MB_QUESTION = 0x0010;
inline constexpr Style MB_WARNING = 0x0020;
inline constexpr Style MB_INFORMATION = 0x0030;
inline constexpr Style MB_ERROR = 0x0040;
inline constexpr Style MB_ICON_MASK = 0x00F0;
inline constexpr Style MB_MOVEABLE = 0x4000;

// The button that closed a message box.
inline constexpr std::uint16_t MBID_OK = 1;
inline constexpr std::uint16_t MBID_CANCEL = 2;
inline constexpr std::uint16_t MBID_ABORT = 3;
inline constexpr std::uint16_t MBID_RETRY = 4;
inline constexpr std::uint16_t MBID_IGNORE = 5;
inline constexpr std::uint16_t MBID_YES = 6;
inline constexpr std::uint16_t MBID_NO = 7;
inline constexpr std::uint16_t MBID_ERROR = 0xFFFF; // the box could not be shown

// List and combination boxes answer this index for "no item".
inline constexpr int LIT_NONE = -1;
// Insert position that appends to a list.
inline constexpr int LIT_END = -1;

} // namespace rirezi::platform
