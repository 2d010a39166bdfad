#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A second client of Evolution Data Server for the tests, through its introspection bindings.

eds_client.py put LIST_UID        creates or replaces the VTODO read from standard input
eds_client.py get LIST_UID UID    prints the VTODO with that UID
eds_client.py remove LIST_UID UID removes it
eds_client.py refresh LIST_UID    asks the list to sync with its server
eds_client.py titles LIST_UID     prints the SUMMARY of every VTODO, one a line
eds_client.py disable LIST_UID    turns the list off
eds_client.py webcal TITLE URL    adds a read-only web task list at URL and prints its UID
eds_client.py fill LIST_UID COUNT  adds COUNT plain tasks, in batches
eds_client.py caldav TITLE URL    adds a CalDAV task list at URL (no password) and prints its UID
"""
import sys

import gi

gi.require_version("ECal", "2.0")
gi.require_version("EDataServer", "1.2")
gi.require_version("ICalGLib", "3.0")
from gi.repository import ECal, EDataServer, GLib, ICalGLib  # noqa: E402


def connect(list_uid):
    registry = EDataServer.SourceRegistry.new_sync(None)
    source = registry.ref_source(list_uid)
    if source is None:
        sys.exit("no list " + list_uid)
    return ECal.Client.connect_sync(source, ECal.ClientSourceType.TASKS, 30, None)


def add_remote_list(backend, title, url):
    registry = EDataServer.SourceRegistry.new_sync(None)
    source = EDataServer.Source.new(None, None)
    source.set_parent(backend + "-stub")
    source.set_display_name(title)
    source.get_extension(EDataServer.SOURCE_EXTENSION_TASK_LIST).set_backend_name(backend)
    uri = GLib.Uri.parse(url, GLib.UriFlags.NONE)
    source.get_extension(EDataServer.SOURCE_EXTENSION_WEBDAV_BACKEND).set_uri(uri)
    authentication = source.get_extension(EDataServer.SOURCE_EXTENSION_AUTHENTICATION)
    authentication.set_host(uri.get_host())
    authentication.set_port(uri.get_port())
    registry.commit_source_sync(source, None)
    return source.get_uid()


def main():
    command, list_uid = sys.argv[1], sys.argv[2]
    if command in ("caldav", "webcal"):
        print(add_remote_list(command, sys.argv[2], sys.argv[3]))
        return
    if command == "disable":
        registry = EDataServer.SourceRegistry.new_sync(None)
        source = registry.ref_source(list_uid)
        source.set_enabled(False)
        source.write_sync(None)
        return
    client = connect(list_uid)
    if command == "put":
        todo = ICalGLib.Component.new_from_string(sys.stdin.read())
        try:
            client.get_object_sync(todo.get_uid(), None, None)
            client.modify_object_sync(todo, ECal.ObjModType.ALL, ECal.OperationFlags.NONE, None)
        except GLib.Error:
            client.create_object_sync(todo, ECal.OperationFlags.NONE, None)
    elif command == "get":
        ok, todo = client.get_object_sync(sys.argv[3], None, None)
        sys.stdout.write(todo.as_ical_string())
    elif command == "remove":
        client.remove_object_sync(sys.argv[3], None, ECal.ObjModType.ALL,
                                  ECal.OperationFlags.NONE, None)
    elif command == "fill":
        count = int(sys.argv[3])
        for start in range(0, count, 500):
            batch = [ICalGLib.Component.new_from_string(
                "BEGIN:VTODO\r\nUID:bench-%d\r\nSUMMARY:Task %d\r\nPRIORITY:%d\r\nEND:VTODO\r\n"
                % (i, i, i % 10)) for i in range(start, min(count, start + 500))]
            client.create_objects_sync(batch, ECal.OperationFlags.NONE, None)
    elif command == "refresh":
        client.refresh_sync(None)
    elif command == "titles":
        ok, todos = client.get_object_list_sync("#t", None)
        for todo in todos:
            print(todo.get_summary())
    else:
        sys.exit("unknown command " + command)


main()
