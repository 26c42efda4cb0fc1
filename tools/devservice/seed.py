"""The demo account (`--seed-demo`): enough for a person to sign in and look around."""

import struct
import zlib

import endpoints_apps
import endpoints_data
import endpoints_resources
import endpoints_screens
from codec import password_digest
from endpoints_account import create_account
from endpoints_templates import (KIND_IMAGE, add_preview, add_resource, create_template,
                                 set_package)
from params import Params

DEMO_ID = "demo"
DEMO_PASSWORD = "demo"
DEMO_RESOLUTION = 1001
# The demo app's data table: a text, a picture and a long text per row.
DEMO_TABLE = "DemoTable"
DEMO_TABLE_COLUMNS = "Text|Text,image|image,Content|Content"
# What the designer writes for an empty 320x480 screen: the works' sections
# go in after its HEAD.
EMPTY_SCREEN = (b'<?xml version="1.0" encoding="utf-8"?>\r\n<VERRANE>\r\n'
                b'<HEAD>\r\n<VERSION>20240101000000</VERSION>\r\n</HEAD>\r\n'
                b'<UITEMPLATE Width="320" Height="480" BackgroundColor="FFFFFF" FullScreen="0"/>\r\n'
                b'</VERRANE>\r\n')
PACKAGE_SEPARATOR = b"\n#TEMPALTE_DATA_SEPERATOR#\n"


def tiny_png(rgb=(0x2E, 0x86, 0xDE), size=16) -> bytes:
    """A plain square PNG, made here so the demo needs no file of its own."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    row = b"\x00" + bytes(rgb) * size
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(row * size))
            + chunk(b"IEND", b""))


def seed_demo(store):
    """Creates the demo account and its data once; a second run changes nothing."""
    with store.lock, store.transaction():
        if store.one("SELECT 1 FROM accounts WHERE login_id = ?", (DEMO_ID,)):
            return
        admin_seq = create_account(store, DEMO_ID, password_digest(DEMO_PASSWORD),
                                   "Demo", "Pellora Demo", "000-0000-0000")
        base = {"pAdminSeq": str(admin_seq)}

        app = endpoints_apps.app_create(store, Params(dict(
            base, pName="Demo App", pDescription="A demo app", pBasicResoultion=str(DEMO_RESOLUTION))))
        base["pProjectSeq"] = str(app[0][0])
        version = endpoints_apps.version_create(store, Params(dict(
            base, pVersion="0.1", pDescription="0.1 Version", pIsDeploy="Y", pIsPay="N")))
        base["pProjectVersionSeq"] = str(version[0][0])

        def ui(name, kind, depth, parent):
            return endpoints_screens.ui_create(store, Params(dict(
                base, pName=name, pDescription="", pKind=kind, pDepth=str(depth),
                pParentUiNumber=str(parent))))[0]

        main = ui("Main", "V", 0, 0)
        folder = ui("Pages", "F", 0, 0)
        detail = ui("Detail", "V", 1, folder[1])
        for screen in (main, detail):
            endpoints_screens.ui_save(store, Params(dict(
                base, pUiSeq=str(screen[0]), pResolution=str(DEMO_RESOLUTION))), EMPTY_SCREEN)

        endpoints_resources.image_save(store, Params(dict(
            base, pResolution=str(DEMO_RESOLUTION), pName="logo", pDescription="",
            pFileName="logo.png")), tiny_png())

        endpoints_data.table_create(store, Params(dict(
            base, pTableName=DEMO_TABLE, pColumnInfo=DEMO_TABLE_COLUMNS)))

        (category_seq,) = store.one("SELECT category_seq FROM template_categories "
                                    "ORDER BY sort_order, category_seq LIMIT 1")
        template_seq = create_template(store, admin_seq, category_seq, "Demo Template",
                                       "An empty screen with one picture")
        add_preview(store, template_seq, "preview.png", tiny_png((0xF0, 0xA0, 0x30), 64))
        add_resource(store, template_seq, KIND_IMAGE, "badge", "badge.png", tiny_png((0x40, 0xB0, 0x60)))
        # Screen text, descriptor, detail view's name, detail view's text.
        set_package(store, template_seq, PACKAGE_SEPARATOR.join(
            [EMPTY_SCREEN, b"<TEMPLATE></TEMPLATE>", b"", b""]))
