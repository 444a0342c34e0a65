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

    LetterWindow(const ProjectSettings &settings, LetterGenerator generator, QWidget *parent = nullptr);

    LetterFields fields() const;

private slots:
    void generateLetter(); // Command2_Click

private:
    void fillFromSettings(const ProjectSettings &settings); // Form_Load
    QLineEdit *addBox(const QString &name, const QString &number, const QString &prompt, int top);

    LetterGenerator m_generator;
    QLineEdit *m_greeting = nullptr;         // Text1, "@Obrach@"
    QLineEdit *m_downloadLink = nullptr;     // Text2, "@LinkExe@"
    QLineEdit *m_signature = nullptr;        // Text4, "@myName@"
    QLineEdit *m_siteLink = nullptr;         // Text5, "@Link@"
    QLineEdit *m_email = nullptr;            // Text6, "@Email@"
    QPushButton *m_generateButton = nullptr; // Command2
};
