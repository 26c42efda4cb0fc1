"""Template categories, templates, their packages, previews and resources
(Q37, Q38, U4-U7, Q43-Q45, D3)."""

import media
import routes
import scope
from codec import holds_framing_bytes
from params import Params
from reply import NOT_EXIST, WRONG_PARAMETER, Refusal
from store import now, now_text

KIND_IMAGE = 1000
KIND_MEDIA = 1001
DESCRIPTION_LIMIT = 1024  # apostrophes travel as "&#39;", so room beyond 255


def _template(store, p: Params) -> int:
    template_seq = p.num("pTemplateSeq")
    if not store.one("SELECT 1 FROM templates WHERE template_seq = ?", (template_seq,)):
        raise Refusal(NOT_EXIST, "unknown template")
    return template_seq


def create_template(store, admin_seq, category_seq, name, description) -> int:
    if not store.one("SELECT 1 FROM template_categories WHERE category_seq = ?", (category_seq,)):
        raise Refusal(WRONG_PARAMETER, "unknown category")
    return store.run("INSERT INTO templates(category_seq, admin_seq, name, description, created) "
                     "VALUES(?, ?, ?, ?, ?)", (category_seq, admin_seq, name, description, now_text()))


def add_preview(store, template_seq, file_name, content) -> int:
    ext = media.extension_of(file_name)
    media.require_bytes(content)
    seq = store.run("INSERT INTO template_images(template_seq, file_name, modified) VALUES(?, ?, ?)",
                    (template_seq, file_name, now()))
    media.keep(store, "template_images", seq, "tpl/%d/preview/%d%s" % (template_seq, seq, ext), content)
    return seq


def add_resource(store, template_seq, kind, name, file_name, content) -> int:
    ext = media.extension_of(file_name)
    media.require_bytes(content)
    (count,) = store.one("SELECT COUNT(*) FROM template_resources WHERE template_seq = ?",
                         (template_seq,))
    seq = store.run("INSERT INTO template_resources(template_seq, number, kind, name, modified) "
                    "VALUES(?, ?, ?, ?, ?)", (template_seq, count + 1, kind, name, now()))
    media.keep(store, "template_resources", seq, "tpl/%d/res/%d%s" % (template_seq, seq, ext), content)
    return seq


def set_package(store, template_seq, package: bytes):
    # Kept exactly as received; one the load could not carry is refused.
    if holds_framing_bytes(package):
        raise Refusal(WRONG_PARAMETER, "package holds framing bytes")
    store.run("UPDATE templates SET package = ? WHERE template_seq = ?", (package, template_seq))


@routes.query("/API/TemplateCategoryList.asp")
def category_list(store, p: Params):
    return [list(r) for r in store.all("SELECT category_seq, sort_order, name FROM template_categories "
                                       "ORDER BY sort_order, category_seq")]


@routes.query("/API/TemplateSave.asp")
def template_save(store, p: Params):
    admin_seq = scope.account(store, p)
    category_seq = p.num("pCategorySeq")
    name = p.text("pName", limit=63, required=True)
    description = p.text("pDesc", limit=DESCRIPTION_LIMIT)
    return [[create_template(store, admin_seq, category_seq, name, description)]]


@routes.upload("/API/TemplateImageSave.asp")
def preview_save(store, p: Params, content):
    template_seq = _template(store, p)
    return [[add_preview(store, template_seq, p.text("pFileName", required=True), content)]]


def _resource_save(store, p: Params, content, kind):
    template_seq = _template(store, p)
    file_name = p.text("pFileName", required=True)
    name = p.text("pName", limit=63, required=True)
    return [[add_resource(store, template_seq, kind, name, file_name, content)]]


@routes.upload("/API/TemplateResouceSave.asp")
def resource_save(store, p, content):
    return _resource_save(store, p, content, KIND_IMAGE)


@routes.upload("/API/TemplateResouceVideoSave.asp")
def resource_video_save(store, p, content):
    return _resource_save(store, p, content, KIND_MEDIA)


@routes.upload("/API/TemplateDataSave.asp")
def package_save(store, p: Params, content):
    template_seq = _template(store, p)
    if content is None:
        raise Refusal(WRONG_PARAMETER, "no package")
    set_package(store, template_seq, content)
    return []


@routes.query("/API/TemplateDataLoad.asp")
def package_load(store, p: Params):
    template_seq = _template(store, p)
    (package,) = store.one("SELECT package FROM templates WHERE template_seq = ?", (template_seq,))
    return [[bytes(package)]] if package else []


def _resources(store, p: Params, kind):
    template_seq = _template(store, p)
    # Cell 4 is not read by the designer; it carries the template's seq.
    return [list(r) for r in store.all(
        "SELECT resource_seq, number, kind, name, template_seq, url FROM template_resources "
        "WHERE template_seq = ? AND kind = ? ORDER BY resource_seq", (template_seq, kind))]


@routes.query("/API/TemplateResouceList.asp")
def resource_list(store, p):
    return _resources(store, p, KIND_IMAGE)


@routes.query("/API/TemplateResouceVideoList.asp")
def resource_video_list(store, p):
    return _resources(store, p, KIND_MEDIA)


@routes.download("/API/TemplateResourceVideoLoad.asp")
def resource_video_load(store, p: Params):
    row = store.one("SELECT resource_seq, modified FROM template_resources "
                    "WHERE template_seq = ? AND resource_seq = ?",
                    (p.num("pTemplateSeq"), p.num("pResourceSeq")))
    return ("template_resources", row[0], row[1]) if row else None
