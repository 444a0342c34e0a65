#pragma once

#include <QPushButton>

class QLabel;
struct SectionButton;

// A section button: coloured face, caption wrapped over as many lines as the button's
// height allows (button 15 shows a whole link that way). The caption is plain text.
class MenuButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MenuButton)

public:
    MenuButton(const SectionButton &button, QWidget *parent);

    int index() const { return m_index; }
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QColor faceColour() const { return m_colour; }

private:
    QFont fittingFont() const;

    int m_index;
    QColor m_colour;
    QString m_caption;
    QFont m_font;
    QLabel *m_label = nullptr;
};
