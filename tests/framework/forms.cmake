# Tests of the base forms, each driving a small descendant as a user would.
korva_add_test(NAME tst_form5 SOURCES tst_form5.cpp LIBS korva_framework)
korva_add_test(NAME tst_entrygrid5 SOURCES tst_entrygrid5.cpp formsfixture.h LIBS korva_framework)
korva_add_test(NAME tst_detailgrid5 SOURCES tst_detailgrid5.cpp formsfixture.h LIBS korva_framework)
korva_add_test(NAME tst_filtroglobal2 SOURCES tst_filtroglobal2.cpp formsfixture.h LIBS korva_framework)

# Not a test: saves a picture of each base form into the folder it is given.
add_executable(forms_screenshots formsscreenshots.cpp)
target_link_libraries(forms_screenshots PRIVATE korva_framework korva_testsupport)
korva_add_test(NAME tst_listagem5 SOURCES tst_listagem5.cpp formsfixture.h LIBS korva_framework)
korva_add_test(NAME tst_inconsistencia SOURCES tst_inconsistencia.cpp formsfixture.h LIBS korva_framework korva_cupstestdaemon)
