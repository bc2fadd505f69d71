# The Debian package, made by `cpack -G DEB` from what `cmake --install` installs
# (scripts/build-deb.sh builds, checks and installs it).
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR Dunmere)
set(CPACK_PACKAGE_CONTACT "Dunmere <vantrel@dunmere.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan calculator: schedule, fees, totals and effective rate")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantrel.dunmere.example/)
# The summary is the first line of the description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Vantrel shows what a loan costs: describe a purchase financed by a loan
(currency, price or affordable monthly payment, down payment, term, rate,
repayment type, start date, bank fees and insurances) and see the payment
calendar with interest on actual days, the schedule, the fee payments, the
totals, the effective annual rate and the same loan for 23 terms around the
chosen one. Reports print, preview and export to HTML or Word 97 documents.
.
The package holds the window (vantrel) and a command-line tool that writes
the same reports without a display (vantrel-report).")
# The dependencies come from dpkg-shlibdeps, which also names the browser engine's helper
# process (libqt6webenginecore6-bin) through the engine library's shlibs entry.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The stylesheet and workbook libraries are opened, not linked, so dpkg-shlibdeps does not see
# them; their packages are added to what dpkg-shlibdeps finds (cmake/VantrelOpenedLibrary.cmake).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "${VANTREL_XSLT_DEBIAN_DEPENDENCY}, ${VANTREL_XLSXWRITER_DEBIAN_DEPENDENCY}")
# Word 97 export runs LibreOffice's writer; Qt's own dialogs speak the chosen language with
# its translations; exported files open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-writer, qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
