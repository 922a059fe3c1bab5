#include "tests/ui/test_support.h"

#include "ui/custom_alias_window.h"
#include "ui/main_window.h"
#include "ui/main_window_pages.h"
#include "ui/output_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace setwright::test {

void RecordingDialogs::showPlainMessage(QWidget*, const QString& text) {
    shown << text;
    if (whileMessageOpen)
        whileMessageOpen();
}

void RecordingDialogs::showError(QWidget*, const QString& text) {
    shown << QStringLiteral("error: ") + text;
}

void RecordingDialogs::showReport(QWidget*, const QString& text) {
    shown << text;
}

QString RecordingDialogs::askText(QWidget*, const QString& caption, const QString& prompt,
                                  const QString& defaultText, int maxLength) {
    asked.append({caption, prompt, defaultText, maxLength});
    return answer.value_or(defaultText);
}

std::optional<QString> RecordingDialogs::askSaveFileName(QWidget*, const ui::SaveRequest& request) {
    saveRequests.append(request);
    return saveAnswer;
}

ui::SaveChoice RecordingDialogs::askMergeOrReplace(QWidget*, const QString& fileName) {
    mergeQuestions.append(fileName);
    return mergeAnswer;
}

QStringList RecordingDialogs::askOpenFileNames(QWidget*, const ui::OpenRequest& request) {
    openRequests.append(request);
    return openAnswer;
}

TestHome::TestHome() {
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("home"));
    root.mkpath(QStringLiteral("Desktop"));
    root.mkpath(QStringLiteral("config"));
    QFile dirs(root.filePath(QStringLiteral("config/user-dirs.dirs")));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DESKTOP_DIR=\"" + desktop().toLocal8Bit() + "\"\n");
    qputenv("SETWRIGHT_HOME", root.filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    qunsetenv("WINEPREFIX");
    // A stand-in game "quake2" first in PATH: "Make startup icon" finds a game program on any
    // machine, and writes its launchers beside the shortcuts as a player's desktop gets them.
    root.mkpath(QStringLiteral("bin"));
    QFile game(gameProgram());
    if (game.open(QIODevice::WriteOnly))
        game.write("#!/bin/sh\nexit 0\n");
    game.close();
    game.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    path_ = qgetenv("PATH");
    qputenv("PATH", QFileInfo(gameProgram()).absolutePath().toLocal8Bit() +
                        QDir::listSeparator().toLatin1() + path_);
}

TestHome::~TestHome() {
    qputenv("PATH", path_);
}

QString TestHome::hiveText() const {
    QFile file(hiveFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll());
}

void TestHome::writeHive(const QByteArray& text) const {
    QFile file(hiveFile());
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
}

ProgramWindows::ProgramWindows(RecordingDialogs& dialogs) {
    form1_ = std::make_unique<ui::TForm1>(dialogs, gamma);
    ui::TForm1* main = form1_.get();
    form2_ =
        std::make_unique<ui::TForm2>(dialogs, [main] { return main->options().text("Edit5"); });
    form3_ = std::make_unique<ui::TForm3>(form2_->buffers());
    form1_->setOutputWindow(form2_.get());
    form1_->setCustomAliasWindow(form3_.get());
    form1_->show();
    QApplication::setActiveWindow(form1_.get());
    if (!QTest::qWaitForWindowActive(form1_.get()))
        qWarning("the main window did not become active");
}

ProgramWindows::~ProgramWindows() {
    form3_.reset();
    form2_.reset();
    form1_.reset();
}

ProgramRun::ProgramRun(Start when) {
    if (when == Start::Now)
        start();
}

ProgramRun::~ProgramRun() {
    stop();
}

void ProgramRun::start() {
    dialogs_ = std::make_unique<RecordingDialogs>();
    windows_ = std::make_unique<ProgramWindows>(*dialogs_);
}

void ProgramRun::stop() {
    windows_.reset();
    dialogs_.reset();
}

void ProgramRun::restart() {
    stop();
    start();
}

int pageOf(std::string_view control) {
    const auto& pages = ui::mainWindowPages();
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (const auto& row : pages[i].rows)
            if (row.name == control)
                return static_cast<int>(i);
    return -1;
}

void closeWhenShown(QWidget& window) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &window, ticks = 0]() mutable {
        if (window.isVisible()) {
            window.close();
            timer->deleteLater();
        } else if (++ticks > 500) {
            timer->deleteLater(); // none came
        }
    });
    timer->start();
}

} // namespace setwright::test
