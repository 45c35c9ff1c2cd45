# What find_package(zynx CONFIG) reads. Every dependency is private to the shared libraries, so the
# exported targets are the whole configuration.
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/zynx)
install(EXPORT zynx-targets NAMESPACE zynx:: FILE zynx-config.cmake DESTINATION ${package_dir})
write_basic_package_version_file(zynx-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/zynx-config-version.cmake DESTINATION ${package_dir})
