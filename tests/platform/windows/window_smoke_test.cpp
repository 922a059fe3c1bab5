// The real window on Windows' own platform plugin, with the real dialogs and the user's registry:
// the first start's question answered as a player would (Enter on the offered folder), the main
// window with its five pages, the output window opened by its button and closed, the program
// closed. Each page is saved as a picture into the folder given as the first argument, to be looked
// at by eye. Run by window_under_wine.sh, which checks the registry afterwards.
#include "actions/app/program_layout.h"
#include "actions/app/program_services.h"
#include "actions/stored_state.h"
#include "model/field_names.h"
#include "model/gamma_store.h"
#include "ui/app_start.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/output_window.h"
#include "ui/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstddef>
#include <cstdio>

namespace {

using namespace setwright;
using namespace setwright::ui;

int failures = 0;

void fail(const QString& what) {
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++failures;
}

// Answers what the program shows modally: the first start's question with Enter on the offered
// text; any message box is a failure (such as "Cannot open AVI."), recorded and closed.
class ModalAnswerer : public QObject {
public:
    explicit ModalAnswerer(QObject* parent) : QObject(parent) {
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, &ModalAnswerer::look);
        timer->start(100);
    }
    QStringList questions;
    QString answered;
    QStringList messages;
    // The output window, once it has been shown modally, is closed by its own close button.
    bool closeOutputWindow = false;
    int outputWindowShown = 0;

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->text();
            box->done(0);
            return;
        }
        if (auto* form2 = qobject_cast<TForm2*>(modal)) {
            ++outputWindowShown;
            if (closeOutputWindow)
                form2->close();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        auto* edit = modal->findChild<QLineEdit*>();
        if (dialog && edit && dialog->isVisible()) {
            questions << dialog->windowTitle();
            answered = edit->text();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_Return);
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_smoke_test PICTURE-FOLDER\n");
        return 2;
    }
    SetwrightApplication app(argc, argv);
    if (QGuiApplication::platformName() != QStringLiteral("windows"))
        fail("platform " + QGuiApplication::platformName() + ", not windows");
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(pictures.path());

    auto* answerer = new ModalAnswerer(&app);
    QtDialogs dialogs;
    GammaStore gamma;
    setwright::ProgramServices services(setwright::programHostLayout()); // as main makes them
    setwright::StoredState stored(*services.registry);
    TForm1 form1(dialogs, gamma, services,
                 stored); // the first start: the question is answered by the timer
    TForm2 form2(dialogs, services.layout,
                 [&form1] { return form1.options().text(setwright::field::gameFolder); });
    TForm3 form3(form2.buffers());
    form1.setOutputWindow(&form2);
    form1.setCustomAliasWindow(&form3);
    quitWhenClosed(form1);

    if (answerer->questions != QStringList{QStringLiteral("Install location")})
        fail("questions asked: " + answerer->questions.join(", "));
    if (answerer->answered != QStringLiteral("c:\\games\\Tobrix\\"))
        fail("offered folder: " + answerer->answered);

    centreOnScreen(form1);
    form1.show();
    if (!QTest::qWaitForWindowExposed(&form1, 10000))
        fail("the main window was not shown");
    if (form1.PageControl1->count() != 5)
        fail(QStringLiteral("%1 pages").arg(form1.PageControl1->count()));
    const std::array<const char*, 5> pageFiles = {"main-1-3dfx.png", "main-2-command-line.png",
                                                  "main-3-console.png", "main-4-alias.png",
                                                  "main-5-about.png"};
    for (int page = 0; page < form1.PageControl1->count() && page < 5; ++page) {
        form1.PageControl1->setCurrentIndex(page);
        QTest::qWait(200);
        if (!form1.PageControl1->currentWidget()->isVisible())
            fail(QStringLiteral("page %1 not shown").arg(page + 1));
        const QString file =
            pictures.filePath(QString::fromLatin1(pageFiles[static_cast<std::size_t>(page)]));
        if (!form1.grab().save(file, "PNG"))
            fail("cannot write " + file);
    }

    // "Make the 3dfx-ini" on the first page opens the output window modally.
    form1.PageControl1->setCurrentIndex(0);
    QTest::qWait(100);
    answerer->closeOutputWindow = true;
    QTest::mouseClick(form1.Button1, Qt::LeftButton);
    if (answerer->outputWindowShown == 0)
        fail("the output window was not shown");
    if (form2.isVisible())
        fail("the output window is still open");

    QTimer::singleShot(0, &form1, [&form1] { form1.close(); });
    const int exitCode = app.exec();
    if (exitCode != 0)
        fail(QStringLiteral("event loop ended with %1").arg(exitCode));
    for (const QString& message : answerer->messages)
        fail("message shown: " + message);
    std::printf("%s\n", failures == 0 ? "window smoke test passed" : "window smoke test failed");
    return failures == 0 ? 0 : 1;
}
