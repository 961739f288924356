/*
 * Brings up Qt and the library in an order that lets each failure be told in one line. The options
 * are read under a short-lived `QCoreApplication`, then the library gets its language, and only
 * then are the real application and a trial OpenGL context made. During those last two steps a
 * message handler drops Qt's warnings and turns a fatal message into `Fail`. Qt's own handler is
 * back before the font is set.
 */
#include "Application.h"

#include <Orvanto/resources/ResourceProvider.h>

#include <QCommandLineParser>
#include <QFont>
#include <QOpenGLContext>

#include <cstdio>

using namespace Orvanto;

namespace Viewer {
namespace {

struct Language {
    const char* code;
    Locale locale;
    const char* font = "Noto Sans";
};

/// Chinese, Japanese and Korean share characters but draw them differently, so each names its font.
constexpr Language languages[] = {
    {"en", LOCALE_EN},
    {"cs", LOCALE_CS},
    {"de", LOCALE_DE},
    {"es", LOCALE_ES},
    {"fr", LOCALE_FR},
    {"hu", LOCALE_HU},
    {"it", LOCALE_IT},
    {"ja", LOCALE_JA, "Noto Sans CJK JP"},
    {"ko", LOCALE_KO, "Noto Sans CJK KR"},
    {"pl", LOCALE_PL},
    {"pt", LOCALE_PT},
    {"ru", LOCALE_RU},
    {"tr", LOCALE_TR},
    {"zh_CN", LOCALE_ZH_CN, "Noto Sans CJK SC"},
    {"zh_TW", LOCALE_ZH_TW, "Noto Sans CJK TC"},
};

// These are named variables because `FailWith` takes its text as a template argument, which a
// string literal cannot be.
constexpr const char* noDisplay = "There is no display to open a window on. ./run.sh --tour needs none.";
constexpr const char* noOpenGL = "This display does not offer OpenGL 3.3.";

[[noreturn]] void Fail(const QString& reason)
{
    std::fprintf(stderr, "%s\n", qPrintable(reason));
    // Leaves without running destructors or exit handlers, as Qt may be only half built when its
    // handler calls this.
    std::_Exit(EXIT_FAILURE);
}

/// Qt meets a missing display or driver with pages of warnings and an abort. This puts one line in their place.
template <const char* const& reason>
void FailWith(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/)
{
    if (type == QtFatalMsg) {
        Fail(reason);
    }
}

Language LanguageFrom(const QStringList& arguments)
{
    QStringList codes;
    for (const Language& language : languages) {
        codes << language.code;
    }
    const QCommandLineOption languageOption("language", "One of " + codes.join(", ") + ".", "code", codes.front());
    const QCommandLineOption helpOption({"h", "help"}, "Shows this text.");

    QCommandLineParser parser;
    parser.addOptions({languageOption, helpOption});
    if (!parser.parse(arguments)) {
        Fail(parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty()) {
        Fail("Unexpected argument '" + parser.positionalArguments().front() + "'.");
    }
    if (parser.isSet(helpOption)) {
        // Prints the text and ends the process, so the code below runs only without `--help`.
        parser.showHelp();
    }
    // The codes were listed in the order of `languages`, so one index serves both: "de" is 2 in
    // each.
    const qsizetype index = codes.indexOf(parser.value(languageOption));
    if (index < 0) {
        Fail("Unknown language '" + parser.value(languageOption) + "'. Choose from " + codes.join(", ") + ".");
    }
    return languages[index];
}

void RequireOpenGL()
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    QSurfaceFormat::setDefaultFormat(format);

    QOpenGLContext context;
    // A context can be created with less than was asked for, so what it really got is compared
    // too.
    if (!context.create() || context.isOpenGLES() || context.format().version() < format.version()) {
        Fail(noOpenGL);
    }
}

} // namespace

std::unique_ptr<QApplication> StartApplication(int& argc, char** argv)
{
    // Options are checked first, even where no window could open.
    const Language language = [&] {
        // Qt allows one application object at a time. This one is gone when the lambda returns,
        // before the `QApplication` is made.
        const QCoreApplication windowless(argc, argv);
        return LanguageFrom(QCoreApplication::arguments());
    }();
    ResourceProvider::getInstance().initialize();
    ResourceProvider::getInstance().setLocale(language.locale);

    qInstallMessageHandler(FailWith<noDisplay>);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(FailWith<noOpenGL>);
    RequireOpenGL();
    qInstallMessageHandler(nullptr);

    QFont font = QApplication::font();
    // The language's font comes first, and the former default fills in for what it lacks.
    font.setFamilies({language.font, font.family()});
    QApplication::setFont(font);
    return application;
}

} // namespace Viewer
