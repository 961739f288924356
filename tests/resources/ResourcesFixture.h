/*
 * Gives the resource tests the shared provider in a known state, with helpers to read a text and
 * to repeat a check in each language; the counts bound the identifiers that the tests walk
 * through.
 */
#pragma once

#include <Orvanto/resources/ResourceProvider.h>

#include <gmock/gmock.h>

#include <string>

namespace Orvanto::Testing {

constexpr int localeCount = 15;
constexpr int stringCount = 101;
constexpr int textureCount = 184;
constexpr int cursorCount = 25;

MATCHER(IsNothing, "is null and of size 0")
{
    return arg.data == nullptr && arg.size == 0;
}

/// The provider, initialized and in English.
class ResourcesFixture : public testing::Test {
protected:
    // The provider is a single shared instance, so the language that an earlier test left is reset
    // here.
    ResourcesFixture()
    {
        resources.initialize();
        resources.setLocale(LOCALE_EN);
    }

    std::wstring Text(int id) const { return resources.getString(StringID(id)); }

    void InEveryLanguage(const auto& check)
    {
        for (int locale = 0; locale < localeCount; ++locale) {
            SCOPED_TRACE(testing::Message() << "locale " << locale);
            resources.setLocale(Locale(locale));
            check(Locale(locale));
        }
    }

    ResourceProvider& resources = ResourceProvider::getInstance();
};

} // namespace Orvanto::Testing
