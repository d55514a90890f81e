"""Runs the generator: schema folder in, generated files out (written only when changed)."""

from __future__ import annotations

from pathlib import Path

from . import emit_assets, emit_context, emit_events, emit_json, emit_presets, emit_records, emit_root
from .model import Model, build_model
from .schema import load_schema


def render(model: Model) -> dict[str, str]:
    """Every generated file, by path relative to the output folder."""
    files: dict[str, str] = {}

    def put(path: str, text: str) -> None:
        assert path not in files, path
        files[path] = text

    put(*emit_records.forward_header(model))
    for component in model.components:
        put(*emit_records.record(model, component))
    for listener in model.listeners:
        put(*emit_records.listener_interface(model, listener))
    for shared in model.shared:
        put(*emit_records.shared_interface(model, shared))
    for context in model.contexts:
        for emit in (emit_context.lookup, emit_context.entity, emit_context.context_class,
                     emit_context.matcher, emit_root.entity_indices, emit_context.umbrella,
                     emit_events.group):
            for path, text in emit(model, context).items():
                put(path, text)
    for path, text in emit_root.root(model).items():
        put(path, text)
    for path, text in emit_events.umbrella(model).items():
        put(path, text)
    for path, text in emit_assets.render(model).items():
        put(path, text)
    for path, text in emit_json.render(model).items():
        put(path, text)
    for path, text in emit_presets.render(model).items():
        put(path, text)
    return dict(sorted(files.items()))


def render_folder(schema_folder: Path) -> dict[str, str]:
    return render(build_model(load_schema(schema_folder)))


def write(files: dict[str, str], out: Path) -> list[Path]:
    """Writes changed files only (so unchanged headers keep their time stamps) and removes
    generated files the schema no longer produces. Returns the files written."""
    out = Path(out)
    written = []
    for relative, text in files.items():
        path = out / relative
        if path.exists() and path.read_text(encoding="utf-8") == text:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        written.append(path)
    gen = out / "gen"
    if gen.is_dir():
        wanted = {out / relative for relative in files}
        for path in sorted(gen.rglob("*"), reverse=True):
            if path.is_file() and path not in wanted:
                path.unlink()
            elif path.is_dir() and not any(path.iterdir()):
                path.rmdir()
    return written
