#pragma once

#include "LetterGenerator.h"
#include "LetterTemplate.h"
#include "ProjectSettings.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

// frmEmail: five boxes for the letter's greeting, download link, signature, site
// link and e-mail, and the button that generates the letter. The boxes are filled
// from the settings when the window is created; what the participant types stays
// while the window is hidden. The close box discards the window (it deletes itself),
// so hold it in a QPointer; LetterWindowKeeper does that.
class LetterWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LetterWindow)

public:
    static const QString kTitle;

    LetterWindow(const ProjectSettings &settings, LetterGenerator generator,
                 QWidget *parent = nullptr);

    LetterFields fields() const;

private slots:
    void Command2_Click();

private:
    void Form_Load(const ProjectSettings &settings);
    QLineEdit *addBox(const QString &name, const QString &number, const QString &prompt, int top);

    LetterGenerator m_generator;
    QLineEdit *m_Text1 = nullptr;
    QLineEdit *m_Text2 = nullptr;
    QLineEdit *m_Text4 = nullptr;
    QLineEdit *m_Text5 = nullptr;
    QLineEdit *m_Text6 = nullptr;
    QPushButton *m_Command2 = nullptr;
};
