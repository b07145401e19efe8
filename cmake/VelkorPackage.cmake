# The Debian package, built by `cpack -G DEB` in the build folder: everything that
# `cmake --install` puts under the prefix, with the prefix /usr. Its version is the project's.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velkor-client)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT
    "velkor-client maintainers <maintainers@users.noreply.c-seed-ed753213.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chat client for the Velkor chat of radio amateurs")
set(CPACK_PACKAGE_DESCRIPTION
    "A desktop client for the Velkor chat of radio amateurs. It connects to the
chat server over plain TCP, answers the login prompts with the user's callsign
and password, and shows the traffic in colour. Up to nine watch texts are
marked in red, with an optional warning sound. The password is kept in the
desktop's Secret Service, never in a file.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # velkor-client_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries it links, as dpkg-shlibdeps finds them (hamlib's libhamlib4 among them), and what it needs without a link: Qt's
# window system plugins, the library through which the credential store reaches the Secret
# Service, and a sans-serif font for the controls.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, libsecret-1-0, fonts-dejavu-core | fonts-noto-core")
# A Secret Service to keep the password in, a sound server for the warning sound, and the font
# with Arial's measures that the chat text asks for. Without them the client runs, with less.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "gnome-keyring | kwalletmanager | keepassxc, pulseaudio | pipewire-pulse, fonts-liberation2")

include(CPack)
