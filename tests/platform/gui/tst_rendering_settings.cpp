#include "HtmlDocument.h"
#include "PageView.h"
#include "RenderingSettings.h"
#include "WebEngineTestMain.h"
#include "Wait.h"

#include <QQuickWindow>
#include <QSignalSpy>

// The program draws with Qt Quick's software renderer; pages must still reach the screen.
class RenderingSettingsTest final : public QObject {
    Q_OBJECT

private slots:
    void softwareRendererIsChosen()
    {
        // (The web engine asks for OpenGL as the graphics interface when it loads; the
        // scene graph's backend is what decides how Qt Quick draws.)
        QCOMPARE(QQuickWindow::sceneGraphBackend(), QStringLiteral("software"));
    }

    void pageIsDrawn()
    {
        PageView view;
        view.document().setBodyInnerHtml(QStringLiteral(
            "<div style=\"position:absolute;left:0;top:0;width:300px;height:120px;background:rgb(200,30,40)\"></div>"));
        view.resize(500, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QSignalSpy shown(&view, &PageView::documentShown);
        view.showDocument(ClickRouting::none());
        QVERIFY(shown.wait(30000));
        const QColor block(200, 30, 40);
        auto drawnAt = [&view](const QPoint &p) { return view.grab().toImage().pixelColor(p); };
        WAIT_COMPARE(drawnAt({150, 60}), block, 10000);
        QVERIFY(drawnAt({450, 250}) != block);
    }
};

int main(int argc, char **argv)
{
    QTemporaryDir scratch;
    prepareWebEngineTestEnvironment(scratch);
    chooseLightRendering();
    QApplication app(argc, argv);
    RenderingSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rendering_settings.moc"
