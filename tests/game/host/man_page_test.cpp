#include <gtest/gtest.h>

#include <string>

#include "HostOptions.h"
#include "ManPage.h"

namespace host {
namespace {

std::string Render(const std::string& usage) {
    return ManPage("1.2.3", "2027-01-01").Render(usage);
}

TEST(ManPage, HasTheHeaderAndSectionsOfAGameManual) {
    const std::string page = Render(HostUsage());
    EXPECT_EQ(page.rfind(".TH TEZMO 6 \"2027\\-01\\-01\" \"Tezmo 1.2.3\" \"Games\"\n", 0), 0u);
    for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH DESCRIPTION", ".SH OPTIONS",
                                ".SH ENVIRONMENT", ".SH FILES", ".SH EXIT STATUS"}) {
        EXPECT_NE(page.find(section), std::string::npos) << section;
    }
    EXPECT_NE(page.find("TEZMO_RESOURCES"), std::string::npos);
}

TEST(ManPage, SetsEachKindOfOptionWithItsWholeText) {
    const std::string usage =
        "Usage: tezmo [options]\n"
        "\n"
        "A game.\n"
        "\n"
        "  --plain               no argument\n"
        "  --frames N            stop after N frames, and this text goes\n"
        "                        on to a second line\n"
        "  --autoplay[=RUNS]     an optional value\n"
        "\n"
        "Notes after the list.\n";
    const std::string page = Render(usage);
    EXPECT_NE(page.find(".TP\n.B \\-\\-plain\nno argument\n"), std::string::npos);
    EXPECT_NE(page.find(".TP\n.BI \"\\-\\-frames \" N\nstop after N frames, and this text goes "
                        "on to a second line\n"),
              std::string::npos);
    EXPECT_NE(page.find(".TP\n.BR \\-\\-autoplay \"[=RUNS]\"\nan optional value\n"),
              std::string::npos);
    EXPECT_NE(page.find(".SH DESCRIPTION\nA game.\n.SH OPTIONS"), std::string::npos);
    EXPECT_NE(page.find(".PP\nNotes after the list.\n"), std::string::npos);
}

TEST(ManPage, EscapesWhatRoffWouldReadAsRequests) {
    const std::string page =
        Render("Usage: tezmo\n\n.starts with a dot, has a back\\slash\n\n  --x  'quoted\n");
    EXPECT_NE(page.find("\\&.starts with a dot, has a back\\eslash\n"), std::string::npos);
    EXPECT_NE(page.find("\\&'quoted\n"), std::string::npos);
}

TEST(ManPage, ListsEveryOptionOfTheHelpText) {
    const std::string usage = HostUsage();
    const std::string page = Render(usage);
    size_t at = 0;
    int options = 0;
    while ((at = usage.find("\n  --", at)) != std::string::npos) {
        at += 3;
        const size_t end = usage.find_first_of(" [=\n", at);
        std::string flag = usage.substr(at, end - at);
        std::string escaped;
        for (const char c : flag)
            escaped += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(page.find(escaped), std::string::npos) << flag;
        ++options;
    }
    EXPECT_GT(options, 10);
}

TEST(HostOptions, ManAndNoTerminalAreUnderstood) {
    EXPECT_TRUE(ParseHostOptions({"--man"}).options.man);
    EXPECT_TRUE(ParseHostOptions({"--no-terminal"}).options.noTerminal);
    EXPECT_EQ(ParseHostOptions({"--no-terminal=1"}).error, "--no-terminal takes no value");
    // --man is for building the package; --help does not offer it.
    EXPECT_EQ(HostUsage().find("--man"), std::string::npos);
}

}  // namespace
}  // namespace host
