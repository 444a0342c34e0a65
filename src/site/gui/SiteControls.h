#pragma once

#include "SiteConstructorView.h"

#include <array>
#include <map>

class ColourSwatch;
class FaceButton;
class PlainTextBox;
class QFrame;
class QLabel;
class QLineEdit;
class QWidget;
class SizeListBox;

// The controls of the constructor's tab row and option panes, as SitePanes builds them;
// those of a pane not yet made are missing from the maps and null.
// Object names are the original control names with their index after an underscore:
// "BB_6", "frmOpt_3", "Text1_0", "Text2_1", "Combo1_2", "Label3_8", "Command1_2",
// "Label1_6" (headings; palette cells are Label1_7 to Label1_53), "Label2_<n>" (captions,
// numbered in reading order), and "Command3" alone.
struct SiteControls {
    std::array<FaceButton *, 9> tabs{}; // BB(0..8)
    std::array<QFrame *, 8> panes{};    // frmOpt(0..7)
    std::array<bool, 8> built{};        // the pane's own controls made
    // A text box is one line (QLineEdit) or several (PlainTextBox); one of the two is set.
    std::map<SiteTextBox, QLineEdit *> lineBoxes;
    std::map<SiteTextBox, PlainTextBox *> textBoxes;
    std::map<SiteSizeList, SizeListBox *> lists;
    std::map<SiteSwatch, ColourSwatch *> swatches;
    std::array<FaceButton *, 4> selectors{}; // Command1(1..4)
    QLabel *buttonPaneHeading = nullptr;     // Label1(6)
    FaceButton *compile = nullptr;           // Command3
};
