#pragma once
// A Dialogs for window tests: records every call and gives the answers a test scripted.
#include "ui/dialogs.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace setwright::test {

class ScriptedDialogs : public ui::Dialogs {
public:
    QStringList plainMessages;
    QStringList errors;
    QStringList reports;
    std::vector<ui::SaveRequest> saveRequests;
    // Answers for the save dialog, first in first out; an empty answer, or none left, is Cancel.
    QStringList saveAnswers;
    QStringList textAnswers;

    void showPlainMessage(QWidget*, const QString& text) override { plainMessages.append(text); }
    void showError(QWidget*, const QString& text) override { errors.append(text); }
    void showReport(QWidget*, const QString& text) override { reports.append(text); }
    QString askText(QWidget*, const QString&, const QString&, const QString& defaultText,
                    int) override {
        return textAnswers.isEmpty() ? defaultText : textAnswers.takeFirst();
    }
    std::optional<QString> askSaveFileName(QWidget*, const ui::SaveRequest& request) override {
        saveRequests.push_back(request);
        const QString answer = saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }
    // The files the merge question was asked for, and its answers, first in first out; none
    // left answers Replace (the whole file, as without the question).
    QStringList mergeQuestions;
    std::vector<ui::SaveChoice> mergeAnswers;
    ui::SaveChoice askMergeOrReplace(QWidget*, const QString& fileName) override {
        mergeQuestions.append(fileName);
        if (mergeAnswers.empty())
            return ui::SaveChoice::Replace;
        const ui::SaveChoice answer = mergeAnswers.front();
        mergeAnswers.erase(mergeAnswers.begin());
        return answer;
    }
    std::vector<ui::OpenRequest> openRequests;
    // The answer to every open dialog; empty is Cancel.
    QStringList openAnswer;
    QStringList askOpenFileNames(QWidget*, const ui::OpenRequest& request) override {
        openRequests.push_back(request);
        return openAnswer;
    }
};

} // namespace setwright::test
