# Builds the sample Windows executable that the icon replacement's tests patch copies of, with the
# 32-bit MinGW cross tools when they are installed. Without them the tests that need it skip.
find_program(PLENDRA_MINGW_GCC i686-w64-mingw32-gcc)
find_program(PLENDRA_MINGW_WINDRES i686-w64-mingw32-windres)
if(TARGET test_iconpatch AND PLENDRA_MINGW_GCC AND PLENDRA_MINGW_WINDRES)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/iconpatch-fixtures)
  set(src ${CMAKE_CURRENT_SOURCE_DIR}/iconpatch/fixtures)
  add_custom_command(OUTPUT ${dir}/app.ico ${dir}/doc.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND make-test-icons ${dir}
    DEPENDS make-test-icons)
  add_custom_command(OUTPUT ${dir}/sample-res.o
    COMMAND ${PLENDRA_MINGW_WINDRES} -I ${dir} -O coff -o ${dir}/sample-res.o ${src}/sample.rc
    DEPENDS ${src}/sample.rc ${dir}/app.ico ${dir}/doc.ico)
  add_custom_command(OUTPUT ${dir}/sample.exe
    COMMAND ${PLENDRA_MINGW_GCC} -Os -s -o ${dir}/sample.exe ${src}/sample.c ${dir}/sample-res.o
    DEPENDS ${src}/sample.c ${dir}/sample-res.o)
  add_custom_target(iconpatch_fixtures DEPENDS ${dir}/sample.exe)
  add_dependencies(test_iconpatch iconpatch_fixtures)
  target_compile_definitions(test_iconpatch PRIVATE PLENDRA_ICONPATCH_SAMPLE_EXE="${dir}/sample.exe")
endif()
