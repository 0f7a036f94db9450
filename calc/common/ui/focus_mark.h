#pragma once
// The mark of the button that has the keys, for a user who works from the
// keyboard.
//
// Return presses the focused button, but the program's rounded, coloured
// buttons (style sheets and the shell's own buttons) draw no platform focus
// frame a user could pick out. So, in every window, while the user's last
// input came from the keyboard (a key press; a mouse press, touch or pen
// ends it), the push button that has the keys wears a frame over its edge:
// two pixels of dark navy, rounded like the button, drawn over the button's
// own border and its outermost pixel of fill; its colours and caption stay
// as they are. The frame follows the keys however they move while the
// keyboard holds: Tab and Shift+Tab, the paging keys that hand them to a
// page's first button, the program moving them after a run or a page change
// that a key started. A mouse user sees the buttons as ever: a click that
// gives a button the keys shows no frame, and a press anywhere takes the
// frame away until the next key.
//
// A grid that has the keys marks its current cell itself (grid_tabs.h), also
// while the keyboard is in use with nothing selected; one that has no
// cell to mark (no rows, as an empty result table, or rows but no current
// cell yet) wears the same frame over its edge while the keyboard holds, so
// a user who Tabs onto it sees where the keys went. The frame goes as the
// grid gets a current cell.
//
// The frame is a child widget of the focused button (or grid) that lets the
// mouse through, so it moves, scrolls and hides with it. Its corners follow
// the button's `cornerRadius` property where the button has one (the shell's
// buttons, and the calculator windows' buttons, which carry the radius of
// their style); other buttons and the grids get slightly rounded corners.
class QApplication;

namespace vk::ui {

// Watches the application's input and focus from now on; once per program.
void installFocusMark(QApplication& app);

// Whether the user's last input came from the keyboard, which the marks
// follow; false until installFocusMark.
bool KeyboardInUse();

}  // namespace vk::ui
