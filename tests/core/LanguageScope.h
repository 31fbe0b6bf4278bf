#pragma once
// Shows the program's texts in English (the translation compiled into the core)
// or in Russian, the language of the source, while it lives; the language
// installed before comes back after.

#include "core/lang/Translation.h"

#include <gtest/gtest.h>

class LanguageScope {
public:
    explicit LanguageScope(bool english) : before_(tamblor::currentLanguage())
    {
        EXPECT_TRUE(tamblor::useLanguage(tamblor::languageCode(english)));
    }
    ~LanguageScope() { tamblor::useLanguage(before_); }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

private:
    QString before_;
};
