# SPDX-FileCopyrightText: 2026 The Quadratic developers
#
# SPDX-License-Identifier: MIT

# Flags every target of the project links privately.
add_library(quadratic_build_flags INTERFACE)
target_compile_options(quadratic_build_flags INTERFACE
    -Wall -Wextra -Wconversion -Wundef
    # The order of operations is part of the result: no reassociation, no
    # contraction into fused operations, no fast-math shortcuts.
    -fno-fast-math -ffp-contract=off)

if(QUADRATIC_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
