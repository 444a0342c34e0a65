#include "ApplicationIdentity.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <xcb/xcb.h>

#include <memory>

namespace {

const QString kPackaging = QStringLiteral(LARITON_SOURCE_DIR "/packaging/");

// The "Key=Value" lines of a desktop entry or the text of a file; empty when unreadable.
QString fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString entryValue(const QString &entry, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1);
}

// A property of an X window as bytes; empty when there is none.
QByteArray windowProperty(xcb_connection_t *connection, xcb_window_t window, const char *name)
{
    const xcb_intern_atom_cookie_t atomCookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(qstrlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
        xcb_intern_atom_reply(connection, atomCookie, nullptr), &free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return {};
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The sizes of the pictures in a _NET_WM_ICON value (width, height, then the pixels, each
// a 32-bit number).
QList<QSize> iconSizes(const QByteArray &value)
{
    QList<QSize> sizes;
    const auto *numbers = reinterpret_cast<const quint32 *>(value.constData());
    const qsizetype count = value.size() / 4;
    for (qsizetype i = 0; i + 2 <= count;) {
        const QSize size{static_cast<int>(numbers[i]), static_cast<int>(numbers[i + 1])};
        sizes << size;
        i += 2 + qsizetype(size.width()) * size.height();
    }
    return sizes;
}

} // namespace

// The desktop finds a window's menu entry by the window's class name, and shows the
// window's own icon; both must agree with the package's desktop entry.
class ApplicationIdentityTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ApplicationIdentity::apply(); }

    void desktopEntryNamesTheProgramsWindows()
    {
        const QString desktopFile = QGuiApplication::desktopFileName() + QStringLiteral(".desktop");
        const QString entry = fileText(kPackaging + desktopFile);
        QVERIFY2(!entry.isEmpty(), qPrintable(desktopFile));
        QCOMPARE(entryValue(entry, QStringLiteral("StartupWMClass")), QCoreApplication::applicationName());
        QCOMPARE(entryValue(entry, QStringLiteral("Exec")), QStringLiteral("lariton"));
        QCOMPARE(entryValue(entry, QStringLiteral("Icon")), QStringLiteral("lariton"));

        const QString metainfo =
            fileText(kPackaging + QGuiApplication::desktopFileName() + QStringLiteral(".metainfo.xml"));
        QVERIFY(metainfo.contains(QStringLiteral("<launchable type=\"desktop-id\">%1</launchable>").arg(desktopFile)));
    }

    void iconComesInEverySizeOfAWindow()
    {
        const QIcon icon = QApplication::windowIcon();
        for (const int size : {48, 64, 128}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
            const QImage picture = icon.pixmap(size, size).toImage();
            QCOMPARE(picture.size(), QSize(size, size));
            // A round coin: clear corners, the gold face at the middle of the top edge's inner ring.
            QCOMPARE(picture.pixelColor(0, 0).alpha(), 0);
            QVERIFY(picture.pixelColor(size / 2, size / 10).red() > 200);
        }
    }

    void windowsCarryClassNameAndIcon_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("window") << "window";
        QTest::newRow("message box") << "message box";
    }

    void windowsCarryClassNameAndIcon()
    {
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11)
            QSKIP("The class name and the icon are properties of X windows; this is not an X display.");
        QFETCH(QString, kind);
        std::unique_ptr<QWidget> window;
        if (kind == QLatin1String("message box"))
            window =
                std::make_unique<QMessageBox>(QMessageBox::NoIcon, QStringLiteral("Ларитон"), QStringLiteral("Текст"));
        else
            window = std::make_unique<QWidget>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        const auto id = static_cast<xcb_window_t>(window->winId());
        // Instance and class, each ending in a zero byte.
        const QList<QByteArray> wmClass = windowProperty(x11->connection(), id, "WM_CLASS").split('\0');
        QVERIFY(wmClass.size() >= 2);
        QCOMPARE(QString::fromUtf8(wmClass.at(1)), QStringLiteral("lariton"));
        const QList<QSize> sizes = iconSizes(windowProperty(x11->connection(), id, "_NET_WM_ICON"));
        for (const int size : {48, 64, 128})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
};

QTEST_MAIN(ApplicationIdentityTest)
#include "tst_application_identity.moc"
