// SPDX-FileCopyrightText: 2026 The Quadratic developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "solver/decimal_separator.h"

#include <gtest/gtest.h>

// Most cases are written for a comma locale; each test leaves the point behind.
class CommaSeparator : public testing::Test
{
protected:
    void SetUp() override { solver::SetDecimalSeparator(","); }
    void TearDown() override { solver::SetDecimalSeparator("."); }
};
