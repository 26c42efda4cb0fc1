/* The version record of a deliverable: one ELF note, name "Pellora", type 1,
   whose text is the product version given by the build
   (PELLORA_NOTE_VERSION, a string literal). The update check reads it back
   from the installed files. Data only. */
__asm__(".pushsection .note.pellora.version,\"a\",@note\n"
        ".balign 4\n"
        ".long 8\n"
        ".long 2f - 1f\n"
        ".long 1\n"
        ".asciz \"Pellora\"\n"
        ".balign 4\n"
        "1: .asciz \"" PELLORA_NOTE_VERSION "\"\n"
        "2: .balign 4\n"
        ".popsection\n");
