/*
 * Makes a uniquely named folder under the system's temporary path and deletes it with the object.
 */
#include "support/TemporaryFolder.h"

#include "engine/base/Files.h"

#include <gtest/gtest.h>

#include <cstdlib>

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "brassholt-XXXXXX";
    // mkdtemp replaces the X's in place, so the path is known only after the call.
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    m_path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw, which in a destructor would end the
    // program.
    std::error_code error;
    std::filesystem::remove_all(m_path, error);
}

void TemporaryFolder::Clear() const
{
    for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
        std::filesystem::remove_all(entry.path());
    }
}

std::filesystem::path TemporaryFolder::Write(std::string_view file, std::string_view text) const
{
    EXPECT_TRUE(Files::Write(m_path / file, text));
    return m_path / file;
}
