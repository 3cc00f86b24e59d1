# A Debian package: cpack -G DEB in the build folder. Its library
# dependencies are computed by dpkg-shlibdeps from the executable itself.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quadratic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Квадратное уравнение — teaching program for quadratic equations")
set(CPACK_PACKAGE_DESCRIPTION
    "Type the coefficients a, b and c of ax² + bx + c = 0 and the program shows the\n"
    "discriminant, a verdict on the number of roots and the real roots, in Russian,\n"
    "computed in the 80-bit extended format.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Quadratic developers <maintainers@quadratic.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not a library, so no shlibdeps can find it: the metric-compatible font the
# windows are laid out for.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
include(CPack)
