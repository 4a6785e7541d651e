# The floors of src/ and what each stands on. A folder may include only its own headers and those of
# the folders below it; its "dialogs" (and platform's "qt") may add Qt, its logic may not.
#
#   platform <- base <- profibus <- mapping, compiler, devicefiles <- shell
#   platform <- updater
#
# FABRIVO_FLOOR_<folder> lists the folders a folder's code may include, itself last. Both the build (each
# library's include root shows only these folders) and the layering check (cmake/Check_Layers.cmake) read
# this one table.
set(FABRIVO_FLOORS platform base profibus mapping compiler devicefiles shell updater)
set(FABRIVO_FLOOR_platform platform)
set(FABRIVO_FLOOR_base platform base)
set(FABRIVO_FLOOR_profibus platform base profibus)
set(FABRIVO_FLOOR_mapping platform base profibus mapping)
set(FABRIVO_FLOOR_compiler platform base profibus compiler)
set(FABRIVO_FLOOR_devicefiles platform base profibus devicefiles)
set(FABRIVO_FLOOR_shell platform base profibus mapping compiler devicefiles shell)
set(FABRIVO_FLOOR_updater platform updater)
