/*
 * generate takes its steps in order: load the template, make the folder, write the filled letter,
 * hide the window and ask the opener to open the file. Each failure before the hide shows a
 * message and returns false, so the window keeps what was typed. The outcome of the opening comes
 * later, through the opener's callback, which either confirms and beeps or says where the file
 * lies. The template source can be passed in; by default it reads the compiled-in resource.
 */
#include "LetterGenerator.h"

#include "FailureText.h"
#include "ResourceStore.h"
#include "TextFileWriter.h"

#include <QDir>

#include <utility>

const QString LetterGenerator::kFileName = QStringLiteral("email.txt");
const QString LetterGenerator::kSuccessMessage = QStringLiteral(
    "Письмо успешно сгенерировано. Теперь Вы его можете вставлять в Email сообщения "
    "кандидатам в участники проекта");

namespace {

// Drops every trailing full stop so the failure text can sit before the message's own one; "x.."
// becomes "x".
QString withoutFinalStop(QString text)
{
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

} // namespace

std::optional<QString> LetterGenerator::builtInTemplate()
{
    // This is nothing when the resource store cannot load it, and generate reports that case.
    return ResourceStore::loadText(QStringLiteral("EMAIL.TXT"));
}

LetterGenerator::LetterGenerator(LinkOpener &opener, UserNotifier &notifier, WorkingFolder folder,
                                 TemplateSource loadTemplate)
    : m_opener(&opener)
    , m_notifier(&notifier)
    , m_folder(std::move(folder))
    , m_loadTemplate(std::move(loadTemplate))
{
}

QString LetterGenerator::letterPath() const
{
    return m_folder.filePath(kFileName);
}

bool LetterGenerator::generate(const LetterFields &fields, const std::function<void()> &hideWindow) const
{
    // The template comes first, so a missing template leaves the folder untouched.
    const std::optional<QString> letterTemplate = m_loadTemplate();
    if (!letterTemplate) {
        m_notifier->showMessage(QStringLiteral("Не найден шаблон письма «EMAIL.TXT». Письмо не создано."));
        return false;
    }

    // make() yields a failure only when the folder could not be made.
    if (const auto failure = m_folder.make()) {
        m_notifier->showMessage(describeFailure(*failure) + QStringLiteral("\nПисьмо не записано."));
        return false;
    }
    const QString path = letterPath();
    if (const auto failure = writeUtf8TextFile(path, fillLetter(*letterTemplate, fields))) {
        // The window stays open with everything typed, so the participant can try
        // again once the folder can be written.
        m_notifier->showMessage(QStringLiteral("Не удалось записать письмо в файл «%1»: %2.\n"
                                               "Проверьте, можно ли записывать в папку «%3», и попробуйте ещё раз.")
                                    .arg(QDir::toNativeSeparators(path), withoutFinalStop(describeFailure(*failure)),
                                         QDir::toNativeSeparators(m_folder.path())));
        return false;
    }

    // The window hides only once the file exists on disk.
    hideWindow();
    // The callback captures the notifier pointer and the path by value rather than this, so it
    // does not depend on this generator copy when the opener calls it later.
    UserNotifier *notifier = m_notifier;
    m_opener->shellOpen(path, [notifier, path](const std::optional<Failure> &refusal) {
        if (!refusal) {
            notifier->showMessage(kSuccessMessage);
            notifier->beep();
            return;
        }
        notifier->showMessage(QStringLiteral("Письмо записано в файл «%1», но открыть его не удалось: %2. "
                                             "Откройте этот файл сами в любом текстовом редакторе.")
                                  .arg(QDir::toNativeSeparators(path), describeFailure(*refusal)));
    });
    // True means the letter was written; whether it opened is reported separately.
    return true;
}
