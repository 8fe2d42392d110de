#pragma once
// Test doubles of the report window's dialogs and printer, and templates written on the fly.

#include "ReportServices.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

/// Answers the dialogs from queues (an empty queue cancels) and records what was asked.
class FakeDialogs : public ReportDialogs {
public:
    std::deque<std::optional<FileChoice>> openAnswers;
    std::deque<std::optional<FileChoice>> saveAnswers;
    std::deque<std::optional<PrintChoice>> printAnswers;
    QStringList asked; ///< "open", "save", "print <pages> <printer>"
    /// What the last dialog of each kind was given: its title, filter and the folder or file
    /// offered first.
    struct Offer {
        QString title, filter, start;
    };
    Offer lastOpen, lastSave;

    std::optional<FileChoice> openFile(QWidget*, const QString& title, const QString& filter,
                                       const QString& folder) override {
        asked << QStringLiteral("open");
        lastOpen = {title, filter, folder};
        return next(openAnswers);
    }
    std::optional<FileChoice> saveFile(QWidget*, const QString& title, const QString& filter,
                                       const QString& suggested) override {
        asked << QStringLiteral("save");
        lastSave = {title, filter, suggested};
        return next(saveAnswers);
    }
    std::optional<PrintChoice> print(QWidget*, int pageCount, const QString& printerName) override {
        asked << QStringLiteral("print %1 %2").arg(pageCount).arg(printerName);
        return next(printAnswers);
    }

private:
    template <typename T> static std::optional<T> next(std::deque<std::optional<T>>& queue) {
        if (queue.empty()) return std::nullopt;
        std::optional<T> answer;
        answer.swap(queue.front());
        queue.pop_front();
        return answer;
    }
};

/// Records jobs, pages and new pages as a log shared by every window that prints through it.
class FakePrinter : public ReportPrinter {
public:
    explicit FakePrinter(QStringList& log, QString name = {}) : m_log(log), m_name(std::move(name)) {}
    int failOnPage = 0;
    /// A step that fails ("begin", "new page", "end"), logged with "failed".
    QString failingStep;

    /// The choice the last job began with.
    PrintChoice lastJob;

    bool beginJob(const PrintChoice& choice, const ReportDocument&) override {
        lastJob = choice;
        return step(QStringLiteral("begin"), QStringLiteral("begin ") + choice.printerName);
    }
    bool printPage(const ReportDocument&, int page) override {
        if (page == failOnPage) return false;
        m_log << prefix() + QStringLiteral("page %1").arg(page);
        return true;
    }
    bool newPage() override { return step(QStringLiteral("new page"), QStringLiteral("new page")); }
    bool endJob() override { return step(QStringLiteral("end"), QStringLiteral("end")); }
    QString errorString() const override { return QStringLiteral("the printer is out of paper"); }

private:
    QString prefix() const { return m_name.isEmpty() ? QString() : m_name + QStringLiteral(": "); }
    bool step(const QString& name, const QString& entry) {
        const bool fails = name == failingStep;
        m_log << prefix() + entry + (fails ? QStringLiteral(" failed") : QString());
        return !fails;
    }
    QStringList& m_log;
    QString m_name;
};

/// A template file with `body` inside the root element.
inline QString writeTemplate(const QTemporaryDir& dir, const QString& name, const QString& body) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<report-template version=\"1\">\n")
                   .toUtf8());
    file.write(body.toUtf8());
    file.write("\n</report-template>\n");
    return path;
}

/// One changeable field "F<id>" with the text "text <id>" per paragraph, and 2 x 2 tables.
inline QString fieldsBody(const std::vector<int>& fieldIds, const std::vector<int>& tableIds = {}) {
    QString body;
    for (int id : fieldIds)
        body += QStringLiteral("<p>F%1: <field id=\"%1\" name=\"F%1\" changeable=\"1\">text %1</field></p>\n")
                    .arg(id);
    for (int id : tableIds)
        body +=
            QStringLiteral("<table id=\"%1\" rows=\"4\" columns=\"2\"><row><cell>a</cell><cell>b</cell></row>"
                           "</table>\n")
                .arg(id);
    return body;
}
