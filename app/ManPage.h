#pragma once

#include <string>
#include <string_view>

namespace host {

// The program's manual page (section 6, roff), written from the same usage text `--help`
// prints, so the two never disagree about an option.
class ManPage {
public:
    ManPage(std::string_view version, std::string_view date) : _version(version), _date(date) {}

    // `usage` is HostUsage(): a usage line, a paragraph, then one option a line ("  --name
    // ARG   what it does"), continued on lines indented further.
    std::string Render(std::string_view usage) const;

private:
    std::string _version;
    std::string _date;
};

}  // namespace host
