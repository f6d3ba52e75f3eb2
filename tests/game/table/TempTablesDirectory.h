/*
 * Gives a running gtest test its own empty folder under the system temp directory and points the
 * table reader at it until the object is destroyed. The folder name is built from the current
 * test's suite and name, so the object has to be created inside a running test.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "third/Table/TableResources.h"

namespace TezmoTest {

// A fresh directory that the table reader reads "Tables/<name>" from while it lives.
class TempTablesDirectory {
public:
    TempTablesDirectory() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // Parameterised tests have slashes in their names, as in "Cases/Suite"; replacing them
        // keeps the path one folder deep.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        _path = std::filesystem::temp_directory_path() / ("tezmo-tables-" + name);
        // Files left by an earlier run that was cut short would otherwise still be there.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        Framework::Scripts::Table::TableResources::SetTablesDirectory(_path);
    }
    ~TempTablesDirectory() {
        Framework::Scripts::Table::TableResources::SetTablesDirectory({});
        // The overload with an error code does not throw, which matters because an exception
        // leaving a destructor ends the program.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempTablesDirectory(const TempTablesDirectory&) = delete;
    TempTablesDirectory& operator=(const TempTablesDirectory&) = delete;

    // Writes the file "<name>.txt" byte for byte.
    void Write(std::string_view name, std::string_view text) const {
        // Binary mode keeps line endings as given; text mode on Windows would turn "\n" into
        // "\r\n".
        std::ofstream out(_path / (std::string(name) + ".txt"), std::ios::binary);
        out << text;
    }

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace TezmoTest
