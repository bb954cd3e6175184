# The Debian package: `cpack -G DEB` in the build folder writes fideron2_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME fideron2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # all four parts; CPack's default keeps only three
set(CPACK_PACKAGE_VENDOR "Fideron2 developers")
set(CPACK_PACKAGE_CONTACT "Fideron2 developers <fideron2@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://fideron2.example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "characteristic impedance calculator for transmission lines")
# Kept in lines of under 80 characters, as the package tools show it.
set(CPACK_PACKAGE_DESCRIPTION [[
Fideron2 is a small desktop calculator for radio amateurs and antenna
builders. It gives the characteristic (wave) impedance, in ohms, of a
coaxial cable, a symmetric two-wire line and a single wire above ground,
from the dimensions of the line and the permittivity of its insulation.
The program speaks Russian.]])
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME fideron2)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the program file itself (dpkg-shlibdeps); the X11 platform plugin ships
# in libqt6gui6, which that brings in. The fonts are chosen by name in the window, so no library
# dependency would pull them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")

include(CPack)
