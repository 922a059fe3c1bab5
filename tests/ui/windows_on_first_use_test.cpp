// The main window started as main() starts it, without the output and custom-alias windows handed
// to it: it builds them when first needed, and the player can open both at once after the start.
#include "actions/app/program_layout.h"
#include "test_support.h"
#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/output_window.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace setwright;

namespace {

template <class Window> Window* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<Window*>(w); found && found->isVisible())
            return found;
    return nullptr;
}

template <class Window> int windowsOfKind() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(w) != nullptr;
    return count;
}

} // namespace

class WindowsOnFirstUseTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        home_ = std::make_unique<test::TestHome>();
        dialogs_ = std::make_unique<test::RecordingDialogs>();
        services_ = std::make_unique<ProgramServices>(programHostLayout());
        stored_ = std::make_unique<StoredState>(*services_->registry);
        form_ = std::make_unique<ui::TForm1>(*dialogs_, gamma_, *services_, *stored_);
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        form_.reset();
        stored_.reset();
        services_.reset();
        dialogs_.reset();
        home_.reset();
    }

    void neitherWindowIsBuiltAtStart() {
        QCOMPARE(windowsOfKind<ui::TForm2>(), 0);
        QCOMPARE(windowsOfKind<ui::TForm3>(), 0);
    }

    // Right after the start: the custom-alias window, then the output window with a 3dfx block
    // while the custom-alias window stays open.
    void bothOpenAtOnceAfterTheStart() {
        button("Button5")->click();
        auto* customAlias = shownWindow<ui::TForm3>();
        QVERIFY(customAlias);
        customAlias->Memo1->setPlainText(QStringLiteral("bind F5 \"say hi\""));

        bool outputShown = false;
        QString firstLine;
        QTimer::singleShot(0, form_.get(), [&] {
            if (auto* output = shownWindow<ui::TForm2>()) {
                outputShown = true;
                if (output->ListBox1->count() > 0)
                    firstLine = output->ListBox1->item(0)->text();
                output->close();
            }
        });
        button("Button1")->click(); // runs modally until the timer closes it
        QVERIFY(outputShown);
        QVERIFY(!firstLine.isEmpty());
        QCOMPARE(shownWindow<ui::TForm3>(), customAlias);
        QCOMPARE(windowsOfKind<ui::TForm2>(), 1);
        QCOMPARE(windowsOfKind<ui::TForm3>(), 1);
        QCOMPARE(dialogs_->shown, QStringList());
    }

    // The custom-alias window takes what the alias block writes: both are the same run's windows.
    void theCustomAliasWindowWritesIntoTheOutputWindowsBuffers() {
        button("Button5")->click();
        auto* customAlias = shownWindow<ui::TForm3>();
        QVERIFY(customAlias);
        customAlias->Memo1->setPlainText(QStringLiteral("alias +zoom \"fov 30\""));
        customAlias->Button1Click();
        QString memo;
        QTimer::singleShot(0, form_.get(), [&] {
            if (auto* output = shownWindow<ui::TForm2>()) {
                memo = output->Memo1->toPlainText();
                output->close();
            }
        });
        button("Button4")->click();
        QVERIFY2(memo.contains(QStringLiteral("alias +zoom \"fov 30\"")), qPrintable(memo));
    }

private:
    QPushButton* button(const char* name) {
        auto* found = qobject_cast<QPushButton*>(form_->control(name));
        if (!found)
            qFatal("no button %s", name);
        return found;
    }

    std::unique_ptr<test::TestHome> home_;
    std::unique_ptr<test::RecordingDialogs> dialogs_;
    GammaStore gamma_;
    std::unique_ptr<ProgramServices> services_; // as main makes them, in the test's home
    std::unique_ptr<StoredState> stored_;
    std::unique_ptr<ui::TForm1> form_;
};

QTEST_MAIN(WindowsOnFirstUseTest)
#include "windows_on_first_use_test.moc"
