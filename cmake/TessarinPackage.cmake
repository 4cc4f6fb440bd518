# The Debian package, made by `cpack -G DEB` in the build folder (scripts/package.sh builds one
# for /usr). Its dependencies come from dpkg-shlibdeps (Qt 6, pugixml, SQLite, the C++ runtime)
# plus what the program loads at run time without linking it: the three fonts. Qt's X11 platform
# plugin needs no entry of its own: on Debian 12 it ships in libqt6gui6, which dpkg-shlibdeps brings.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tessarin)
set(CPACK_PACKAGE_VENDOR "Quorvel")
set(CPACK_PACKAGE_CONTACT "Quorvel Tessarin developers <maintainers@quorvel-tessarin.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental division drill run as a timed competition stage")
set(CPACK_PACKAGE_DESCRIPTION
  "Tessarin is a drill for dividing large whole numbers mentally. A stage
holds ten exact division questions with dividends of up to 20 digits, a
concentration countdown, a stage clock with a time limit and a scored
results screen. Each user's choices are kept in their own configuration
folder.")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2")
# Qt's own texts (the file dialog's, the message box's) in the user's language; the program's
# own catalogues are inside it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
