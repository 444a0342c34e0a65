#pragma once

#include "SiteConstructorView.h"
#include "SiteDesign.h"
#include "SitePage.h"

// The advertising pane: which of the four buttons is edited, the editor's controls
// filled from its record, and every edit put into the record and onto the page at once.
class ButtonEditor final {
public:
    static constexpr FaceRgb kSelectorFace = 0xC0FFC0;       // RGB (192, 255, 192)
    static constexpr FaceRgb kMarkedSelectorFace = 0x00C000; // RGB (0, 192, 0)

    ButtonEditor(SiteConstructorView &view, SiteDesign &design, SitePage &page);
    ButtonEditor(const ButtonEditor &) = delete;
    ButtonEditor &operator=(const ButtonEditor &) = delete;

    // sWhatBut: the button whose elements the edits reach (tRec, fRec, lRec).
    void pointAt(int n);
    // sButtonsIni: record n read from the page through the current references.
    void readButton(int n);
    // sButOptIni: the editor's controls from record n.
    void showButton(int n);

    // Command1_Click: selects button i.
    void select(int i);
    // The pane opened: always on button 1.
    void openPane();
    // nBut, set directly by the window load.
    void setSelectedButton(int n);

    void captionEdited(const QString &text);
    void linkEdited(const QString &text);
    void sizeChosen(const QString &size);
    void colourPicked(SiteSwatch swatch, std::int32_t colour);

    int selectedButton() const { return m_selected; }       // nBut
    int referencedButton() const { return m_referenced; }   // whose elements tRec/fRec/lRec are
    int markedSelector() const { return m_markedSelector; } // RecLastIndex

private:
    void showHeading(int n);
    AdvertisingButton &selectedDesign() { return m_design.button(m_selected); }

    SiteConstructorView &m_view;
    SiteDesign &m_design;
    SitePage &m_page;
    int m_selected = 1;
    int m_referenced = 1;
    int m_markedSelector = 1;
};
