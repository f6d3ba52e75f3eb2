#include "ManPage.h"

#include <sstream>
#include <vector>

namespace host {

namespace {

struct OptionEntry {
    std::string flag;      // "--frames"
    std::string argument;  // "N", "[=RUNS]" or empty
    std::string text;
};

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// Roff reads a backslash as an escape and a leading dot or quote as a request; a plain '-'
// may be set as a hyphen, which breaks copying an option from the page.
std::string Escape(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream in{std::string(text)};
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "  --seed N              seed the random source": the name and its argument stand before
// the first run of two spaces, the text after it.
OptionEntry ParseOption(const std::string& line) {
    const std::string body = Trim(line);
    const size_t gap = body.find("  ");
    const std::string head = body.substr(0, gap);
    OptionEntry entry;
    entry.text = gap == std::string::npos ? std::string() : Trim(body.substr(gap));
    const size_t split = head.find_first_of(" [");
    entry.flag = head.substr(0, split);
    if (split != std::string::npos) entry.argument = Trim(head.substr(split));
    return entry;
}

struct UsageParts {
    std::vector<std::string> description;
    std::vector<OptionEntry> options;
    std::vector<std::string> notes;  // text after the option list
};

UsageParts SplitUsage(std::string_view usage) {
    UsageParts parts;
    bool inOptions = false;
    for (const std::string& line : Lines(usage)) {
        if (line.starts_with("Usage:")) continue;
        if (line.starts_with("  --")) {
            inOptions = true;
            parts.options.push_back(ParseOption(line));
        } else if (Trim(line).empty()) {
            continue;
        } else if (inOptions && line.starts_with("    ")) {
            OptionEntry& last = parts.options.back();
            last.text += (last.text.empty() ? "" : " ") + Trim(line);
        } else {
            (inOptions ? parts.notes : parts.description).push_back(Trim(line));
        }
    }
    return parts;
}

void WriteOption(std::ostream& out, const OptionEntry& option) {
    out << ".TP\n";
    if (option.argument.empty()) {
        out << ".B " << Escape(option.flag) << "\n";
    } else if (option.argument.starts_with("[")) {
        out << ".BR " << Escape(option.flag) << " \"" << Escape(option.argument) << "\"\n";
    } else {
        out << ".BI \"" << Escape(option.flag) << " \" " << Escape(option.argument) << "\n";
    }
    out << Escape(option.text) << "\n";
}

constexpr const char* kClosingSections = R"(.SH ENVIRONMENT
.TP
.B TEZMO_RESOURCES
The folder holding the game's resources (Scenes, Tables, Texture, ...). Without it the game
looks beside its own program, then in the folder it was installed to; never in the current
directory.
.TP
.B XDG_DATA_HOME
Where the data folder lies when \fB\-\-data\-dir\fR is not given.
.SH FILES
.TP
.I ~/.local/share/tezmo/
The save, the settings and the log (\fItezmo.log\fR, which names the resource folder in use).
.SH EXIT STATUS
0 when the game ended normally, 1 when it could not start (no display, missing resources,
no renderer) or a scripted session failed, 2 for a bad command line.
)";

}  // namespace

std::string ManPage::Render(std::string_view usage) const {
    const UsageParts parts = SplitUsage(usage);
    std::ostringstream out;
    out << ".TH TEZMO 6 \"" << Escape(_date) << "\" \"Tezmo " << Escape(_version)
        << "\" \"Games\"\n";
    out << ".SH NAME\ntezmo \\- a portrait puzzle\\-battle game\n";
    out << ".SH SYNOPSIS\n.B tezmo\n.RI [ options ]\n";
    out << ".SH DESCRIPTION\n";
    for (const std::string& line : parts.description)
        out << Escape(line) << "\n";
    out << ".SH OPTIONS\n";
    for (const OptionEntry& option : parts.options)
        WriteOption(out, option);
    if (!parts.notes.empty()) out << ".PP\n";
    for (const std::string& line : parts.notes)
        out << Escape(line) << "\n";
    out << kClosingSections;
    return out.str();
}

}  // namespace host
