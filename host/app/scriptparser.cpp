#include "scriptparser.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <json/json.h>

#include <functional>
#include <memory>

namespace {

using Check = std::function<QString(const ScriptLine &)>;

struct CommandSpec
{
    const char *name;
    int minArgs;
    int maxArgs;
    const char *usage;
    bool rawTail;   // everything after the command word stays one argument (JSON)
    Check check;    // extra checks; returns a message or an empty string
};

QString usage(const char *text)
{
    return QStringLiteral("usage: %1").arg(QLatin1String(text));
}

QString checkNumberArg(const ScriptLine &line, int index, const char *what)
{
    qint64 value = 0;
    if (index < line.args.size() && !ScriptParser::toNumber(line.args.at(index), &value))
        return QStringLiteral("%1 '%2' is not a number").arg(QLatin1String(what), line.args.at(index));
    return QString();
}

QString checkNonNegative(const ScriptLine &line, int index, const char *what)
{
    const QString message = checkNumberArg(line, index, what);
    if (!message.isEmpty() || index >= line.args.size())
        return message;
    qint64 value = 0;
    ScriptParser::toNumber(line.args.at(index), &value);
    if (value < 0)
        return QStringLiteral("%1 must not be negative").arg(QLatin1String(what));
    return QString();
}

bool isJsonValue(const QString &text)
{
    const std::string utf8 = text.toStdString();
    Json::CharReaderBuilder builder;
    // Any JSON value, scalars included: the module decides what it accepts.
    builder["allowComments"] = false;
    builder["failIfExtra"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    return reader->parse(utf8.data(), utf8.data() + utf8.size(), &value, nullptr);
}

const char *const kExports[] = {"CorvaneDealDocumentOpen", "CorvaneDealDocumentSave",
                                "CorvaneDealWechatPermissionDlg"};

QString checkCall(const ScriptLine &line)
{
    const QString function = line.args.value(0);
    bool known = false;
    for (const char *name : kExports)
        known = known || function == QLatin1String(name);
    if (!known)
        return QStringLiteral("unknown function '%1'").arg(function);
    if (function == QLatin1String("CorvaneDealWechatPermissionDlg")) {
        const QJsonDocument doc = QJsonDocument::fromJson(line.args.value(1).toUtf8());
        if (!doc.isObject() || !doc.object().value(QLatin1String("type")).isDouble())
            return QStringLiteral("CorvaneDealWechatPermissionDlg takes {\"type\": N, \"text\": \"...\", \"context\": true|false}");
    }
    if (function == QLatin1String("CorvaneDealDocumentSave")) {
        QString text, answer;
        ScriptParser::splitSaveArguments(line.args.value(1), &text, &answer);
        if (!answer.isEmpty() && !isJsonValue(answer))
            return QStringLiteral("the server answer '%1' is not JSON").arg(answer);
    }
    return QString();
}

QString checkAnswer(const ScriptLine &line)
{
    const QString by = line.args.at(0);
    if (by != QLatin1String("text") && by != QLatin1String("name") && by != QLatin1String("file")
        && by != QLatin1String("link") && by != QLatin1String("page"))
        return usage("answer text BUTTON_TEXT | answer name OBJECT_NAME | answer link OBJECT_NAME | answer page SELECTOR"
                     " | answer file PATH");
    return QString();
}

QString checkTrigger(const ScriptLine &line)
{
    for (int i = 1; i < line.args.size(); ++i) {
        const int equals = line.args.at(i).indexOf(QLatin1Char('='));
        if (equals <= 0)
            return QStringLiteral("'%1' is not PROPERTY=VALUE").arg(line.args.at(i));
    }
    return QString();
}

const char kWaitUsage[] = "wait MS | wait dialog [NAME] | wait button NAME | wait page SELECTOR | wait shown NAME"
                          " | wait text NAME TEXT | wait rows VIEW COUNT | wait file PATH | wait nodialog | wait idle";

QString checkWait(const ScriptLine &line)
{
    const QString what = line.args.at(0);
    if (what == QLatin1String("dialog"))
        return line.args.size() <= 2 ? QString() : usage("wait dialog [NAME]");
    if (what == QLatin1String("button"))
        return line.args.size() == 2 ? QString() : usage("wait button NAME");
    if (what == QLatin1String("page"))
        return line.args.size() == 2 ? QString() : usage("wait page SELECTOR");
    if (what == QLatin1String("shown"))
        return line.args.size() == 2 ? QString() : usage("wait shown NAME");
    if (what == QLatin1String("text"))
        return line.args.size() == 3 ? QString() : usage("wait text NAME TEXT");
    if (what == QLatin1String("file"))
        return line.args.size() == 2 ? QString() : usage("wait file PATH");
    if (what == QLatin1String("rows"))
        return line.args.size() == 3 ? checkNonNegative(line, 2, "row count") : usage("wait rows VIEW COUNT");
    if (what == QLatin1String("nodialog") || what == QLatin1String("idle"))
        return line.args.size() == 1 ? QString() : usage("wait nodialog | wait idle");
    if (line.args.size() != 1)
        return usage(kWaitUsage);
    return checkNonNegative(line, 0, "wait time");
}

QString checkExpect(const ScriptLine &line)
{
    const QString what = line.args.at(0);
    if (what == QLatin1String("nodialog") || what == QLatin1String("protected") || what == QLatin1String("unprotected"))
        return line.args.size() == 1 ? QString() : usage("expect nodialog | protected | unprotected");
    if (what == QLatin1String("label"))
        return line.args.size() == 3 ? QString() : usage("expect label COMMAND TEXT");
    const bool withValue = what == QLatin1String("result") || what == QLatin1String("dialog")
        || what == QLatin1String("file") || what == QLatin1String("document") || what == QLatin1String("user");
    if (!withValue || line.args.size() != 2)
        return usage("expect result CODE | dialog NAME | nodialog | file PATH | document PATH|none | user ACCOUNT|none | protected | unprotected | label COMMAND TEXT");
    if (what == QLatin1String("result"))
        return checkNumberArg(line, 1, "result code");
    return QString();
}

const QVector<CommandSpec> &commands()
{
    static const QVector<CommandSpec> table = {
        {"open", 1, 3, "open PATH [PASSWORD [MODIFY_PASSWORD]]", false, {}},
        {"new", 1, 1, "new PATH", false, {}},
        {"signin", 1, 1, "signin ACCOUNT", false, {}},
        {"signout", 0, 0, "signout", false, {}},
        {"trigger", 1, 9, "trigger COMMAND [PROPERTY=VALUE ...]", false, checkTrigger},
        {"edit", 1, 1, "edit TEXT", false, {}},
        {"tab", 1, 1, "tab NAME", false, {}},
        {"answer", 2, 2,
         "answer text BUTTON_TEXT | answer name OBJECT_NAME | answer link OBJECT_NAME | answer page SELECTOR | answer file PATH",
         false, checkAnswer},
        {"call", 1, 2, "call FUNCTION [JSON]", true, checkCall},
        {"save", 0, 0, "save", false, {}},
        {"saveas", 1, 2, "saveas PATH [FORMAT]",
         false, [](const ScriptLine &l) { return checkNumberArg(l, 1, "format code"); }},
        {"retrysaveas", 2, 3, "retrysaveas COMMAND PATH [FORMAT]",
         false, [](const ScriptLine &l) { return checkNumberArg(l, 2, "format code"); }},
        {"close", 0, 0, "close", false, {}},
        {"screenshot", 1, 1, "screenshot FILE.png", false, {}},
        {"type", 2, 3, "type NAME TEXT | type page SELECTOR TEXT", false,
         [](const ScriptLine &l) {
             return l.args.size() == 3 && l.args.at(0) != QLatin1String("page")
                        ? usage("type NAME TEXT | type page SELECTOR TEXT")
                        : QString();
         }},
        {"wait", 1, 3, kWaitUsage, false, checkWait},
        {"timeout", 1, 1, "timeout MS",
         false, [](const ScriptLine &l) { return checkNonNegative(l, 0, "time-out"); }},
        {"expect", 1, 3, "expect result CODE | dialog NAME | nodialog | file PATH | document PATH|none | user ACCOUNT|none | protected | unprotected | label COMMAND TEXT",
         false, checkExpect},
        {"quit", 0, 1, "quit [EXIT_CODE]",
         false, [](const ScriptLine &l) { return checkNumberArg(l, 0, "exit code"); }},
    };
    return table;
}

} // namespace

bool ScriptParser::toNumber(const QString &text, qint64 *value)
{
    bool ok = false;
    const QString t = text.trimmed();
    qint64 v = 0;
    if (t.startsWith(QLatin1String("-")))
        v = t.toLongLong(&ok, 0);
    else
        v = static_cast<qint64>(t.toULongLong(&ok, 0));
    if (ok && value)
        *value = v;
    return ok;
}

void ScriptParser::splitSaveArguments(const QString &tail, QString *text, QString *answer)
{
    const QByteArray utf8 = tail.toUtf8();
    QJsonParseError error;
    QJsonDocument::fromJson(utf8, &error);
    if (error.error == QJsonParseError::GarbageAtEnd) {
        *text = QString::fromUtf8(utf8.left(error.offset)).trimmed();
        *answer = QString::fromUtf8(utf8.mid(error.offset)).trimmed();
    } else {
        // Valid JSON, or no JSON at all: the whole tail is the text handed to the module.
        *text = tail;
        answer->clear();
    }
}

bool ScriptParser::parseLine(const QString &text, ScriptLine *line, QString *message)
{
    const QString trimmed = text.trimmed();
    line->command.clear();
    line->args.clear();
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return true;

    const int space = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString word = space < 0 ? trimmed : trimmed.left(space);
    const CommandSpec *spec = nullptr;
    for (const CommandSpec &c : commands()) {
        if (word == QLatin1String(c.name))
            spec = &c;
    }
    if (!spec) {
        *message = QStringLiteral("unknown command '%1'").arg(word);
        return false;
    }

    QStringList args;
    if (spec->rawTail) {
        const QString rest = space < 0 ? QString() : trimmed.mid(space).trimmed();
        const int gap = rest.indexOf(QRegularExpression(QStringLiteral("\\s")));
        if (!rest.isEmpty())
            args << (gap < 0 ? rest : rest.left(gap));
        if (gap >= 0)
            args << rest.mid(gap).trimmed();
    } else {
        args = QProcess::splitCommand(trimmed);
        args.removeFirst();
    }
    if (args.size() < spec->minArgs || args.size() > spec->maxArgs) {
        *message = usage(spec->usage);
        return false;
    }

    if (spec->check) {
        line->args = args;
        const QString problem = spec->check(*line);
        if (!problem.isEmpty()) {
            *message = problem;
            line->args.clear();
            return false;
        }
    }
    if (word == QLatin1String("call") && args.value(0) == QLatin1String("CorvaneDealDocumentSave")) {
        QString jsonText, answer;
        splitSaveArguments(args.value(1), &jsonText, &answer);
        args = QStringList{args.at(0), jsonText, answer};
    }
    line->command = word;
    line->args = args;
    return true;
}

bool ScriptParser::parse(const QString &text, const QString &fileName, Script *script, QString *error)
{
    script->fileName = fileName;
    script->lines.clear();
    const QStringList rows = text.split(QLatin1Char('\n'));
    for (int i = 0; i < rows.size(); ++i) {
        ScriptLine line;
        line.number = i + 1;
        QString message;
        if (!parseLine(rows.at(i), &line, &message)) {
            *error = QStringLiteral("%1:%2: %3").arg(fileName).arg(line.number).arg(message);
            script->lines.clear();
            return false;
        }
        if (!line.command.isEmpty())
            script->lines.append(line);
    }
    return true;
}

bool ScriptParser::parseFile(const QString &path, Script *script, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot read the script: %2").arg(path, file.errorString());
        return false;
    }
    return parse(QString::fromUtf8(file.readAll()), path, script, error);
}
